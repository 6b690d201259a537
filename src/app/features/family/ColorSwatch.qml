import QtQuick

// One round swatch of the look sheet: the colour's gradient, a ring and a
// check when selected; the automatic swatch shows its word instead.
Item {
    id: root

    property var entry: ({ "key": "", "colors": ["#CCCCCC"], "selected": false, "label": "", "host": null })
    readonly property var tints: root.entry.colors

    objectName: "color-" + (root.entry.key === "" ? "auto" : root.entry.key)
    width: 36
    height: 36
    Accessible.role: Accessible.Button
    Accessible.name: root.entry.label !== "" ? root.entry.label : root.entry.key

    Rectangle {
        anchors.fill: parent
        radius: width / 2
        color: "transparent"
        border.width: root.entry.selected ? 2 : 0
        border.color: root.tints[root.tints.length - 1]
    }

    Rectangle {
        anchors.fill: parent
        anchors.margins: root.entry.selected ? 5 : 0
        radius: width / 2
        gradient: Gradient {
            GradientStop { position: 0; color: root.tints[0] }
            GradientStop { position: 1; color: root.tints[root.tints.length - 1] }
        }

        Behavior on anchors.margins {
            NumberAnimation { duration: 200 }
        }

        Text {
            anchors.centerIn: parent
            text: root.entry.label !== "" ? root.entry.label : root.entry.selected ? "✓" : ""
            textFormat: Text.PlainText
            color: "white"
            font.pixelSize: root.entry.label !== "" ? 10.5 : 16
            font.weight: Font.ExtraBold
        }
    }

    MouseArea {
        anchors.fill: parent
        enabled: root.entry.host !== null
        onClicked: root.entry.host.setColor(root.entry.key)
    }
}
