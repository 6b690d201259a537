pragma ComponentBehavior: Bound

import QtQuick
import Zivazivu.Features.MedicalHistory

// A lab report's place in the labs section. A five-year record holds dozens
// of reports, far below the page's first screen: their cards are made once a
// frame has shown the page, a few in each frame's spare time. The card is
// loaded by its address: a component declared here cannot be loaded in a
// repeater's delegate.
Item {
    id: root

    // labReportCard's map.
    required property var view
    // Set by the first frame swapped after the slot was made.
    property bool due: false

    signal opened(int group)

    implicitHeight: card.height
    onDueChanged: card.setSource(Qt.resolvedUrl("LabReportCard.qml"), {
        objectName: "labReportCard",
        card: root.view
    })
    onViewChanged: {
        if (card.item)
            (card.item as LabReportCard).card = root.view;
    }

    Connections {
        target: root.Window.window
        enabled: !root.due

        function onFrameSwapped(): void {
            root.due = true;
        }
    }

    Loader {
        id: card

        width: root.width
        asynchronous: true
        onLoaded: (card.item as LabReportCard).opened.connect(group => root.opened(group))
    }
}
