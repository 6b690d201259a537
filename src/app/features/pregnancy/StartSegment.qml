import QtQuick
import Zivazivu.Theme
import Zivazivu.Widgets

// One half of the start picker's choice: filled in the colour when chosen.
PressScale {
    id: root

    property string label: ""
    property bool selected: false
    property color color: MTokens.accent

    implicitHeight: 40
    focusRadius: 12
    Accessible.role: Accessible.RadioButton
    Accessible.name: root.label
    Accessible.checked: root.selected

    Rectangle {
        anchors.fill: parent
        radius: 12
        color: root.selected ? root.color : MTokens.surfaceMuted

        Behavior on color {
            ColorAnimation {
                duration: 180
            }
        }

        Text {
            anchors.centerIn: parent
            text: root.label
            textFormat: Text.PlainText
            color: root.selected ? KitPalette.onBrand : MTokens.textPrimary
            font: MText.adjust(MText.body, 13.5, 600)
        }
    }
}
