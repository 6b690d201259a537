import QtQuick
import Zivazivu.Theme
import Zivazivu.Widgets

// One round swatch of the look sheet: the colour's gradient, a ring and a
// check when selected; the automatic swatch shows its word instead.
Item {
    id: root

    required property string key
    required property list<color> colors
    required property bool selected
    required property string label

    signal chosen(string key)

    objectName: "color-" + (root.key === "" ? "auto" : root.key)
    width: 36
    height: 36
    Accessible.role: Accessible.Button
    Accessible.name: root.label !== "" ? root.label : root.key

    Rectangle {
        anchors.fill: parent
        radius: width / 2
        color: "transparent"
        border.width: root.selected ? 2 : 0
        border.color: root.colors[root.colors.length - 1]
    }

    Rectangle {
        anchors.fill: parent
        anchors.margins: root.selected ? 5 : 0
        radius: width / 2
        gradient: Gradient {
            GradientStop { position: 0; color: root.colors[0] }
            GradientStop { position: 1; color: root.colors[root.colors.length - 1] }
        }

        Behavior on anchors.margins {
            NumberAnimation { duration: 200 }
        }

        Text {
            anchors.centerIn: parent
            text: root.label !== "" ? root.label : root.selected ? "✓" : ""
            textFormat: Text.PlainText
            color: KitPalette.onBrand
            font.pixelSize: root.label !== "" ? 10.5 : 16
            font.weight: Font.ExtraBold
        }
    }

    TapButton {
        id: button

        anchors.fill: parent
        Accessible.name: root.Accessible.name
        onClicked: root.chosen(root.key)
    }

    FocusRing {
        control: button
        controlRadius: root.width / 2
    }
}
