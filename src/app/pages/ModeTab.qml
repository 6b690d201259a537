import QtQuick
import Zivazivu.Pages
import Zivazivu.Theme
import Zivazivu.Widgets

// One segment of the mode switch: an icon and a label.
Item {
    id: root

    property string icon: ""
    property string label: ""
    property bool selected: false

    signal chosen

    Accessible.role: Accessible.PageTab
    Accessible.name: root.label

    Row {
        anchors.centerIn: parent
        spacing: 6

        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: root.icon
            textFormat: Text.PlainText
            font.family: Glyphs.family
            font.pixelSize: 16
            color: root.selected ? KitPalette.brandBlue : MTokens.textTertiary
        }

        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: root.label
            textFormat: Text.PlainText
            font.pixelSize: 14
            font.weight: Font.DemiBold
            color: root.selected ? KitPalette.brandBlue : MTokens.textTertiary
        }
    }

    TapButton {
        id: button

        anchors.fill: parent
        Accessible.role: Accessible.PageTab
        Accessible.name: root.label
        onClicked: root.chosen()
    }

    FocusRing {
        control: button
    }
}
