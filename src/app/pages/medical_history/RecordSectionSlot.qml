import QtQuick

// A section's place on the record page. The sections on the page's first
// screen are made with it; the others once a frame has shown the page, in
// the spare time of the frames after it: a long record's sections made at
// once held the page's first frame back by several frames. The section is
// made by its component itself, in the page's context: a loader would make
// it in a context of its own, where a bound component cannot be made.
Item {
    id: root

    required property Component section
    // Made with the page rather than after its first frame.
    property bool eager: false
    // Set by the first frame swapped after the slot was made.
    property bool due: root.eager
    // The section, once made.
    property Item item: null

    objectName: "sectionSlot"
    implicitHeight: root.item ? root.item.implicitHeight : 0

    function make(): void {
        const props = {
            width: Qt.binding(() => root.width)
        };
        if (root.eager) {
            root.item = root.section.createObject(root, props) as Item;
            return;
        }
        const incubator = root.section.incubateObject(root, props, Qt.Asynchronous);
        if (incubator.status === Component.Ready) {
            root.item = incubator.object as Item;
            return;
        }
        incubator.onStatusChanged = status => {
            if (status === Component.Ready)
                root.item = incubator.object as Item;
        };
    }

    Component.onCompleted: {
        if (root.due)
            root.make();
    }
    onDueChanged: root.make()

    Connections {
        target: root.Window.window
        enabled: !root.due

        function onFrameSwapped(): void {
            root.due = true;
        }
    }
}
