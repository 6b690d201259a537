import QtQuick
import Zivazivu.Features.Onboarding
import Zivazivu.Theme
import Zivazivu.Widgets

// A compact answer pill of the questionnaire, filled with the accent when
// chosen.
PressScale {
    id: root

    property string icon: ""
    property string label: ""
    property bool selected: false

    implicitWidth: content.implicitWidth + 28
    implicitHeight: 38
    width: implicitWidth
    height: implicitHeight
    Accessible.role: Accessible.CheckBox
    Accessible.name: root.label
    Accessible.checked: root.selected

    Rectangle {
        width: root.width
        height: root.height
        radius: 19
        color: root.selected ? MTokens.accent : MTokens.surfaceMuted
        border.width: root.selected ? 0 : 1
        border.color: MTokens.hairline

        Behavior on color {
            ColorAnimation { duration: 160 }
        }

        Row {
            id: content

            anchors.centerIn: parent
            spacing: 6

            Text {
                visible: root.icon !== ""
                anchors.verticalCenter: parent.verticalCenter
                text: root.icon
                textFormat: Text.PlainText
                font.family: Glyphs.family
                font.pixelSize: 15
                color: root.selected ? KitPalette.onBrand : MTokens.textSecondary
            }

            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: root.label
                textFormat: Text.PlainText
                color: root.selected ? KitPalette.onBrand : MTokens.textPrimary
                font.pixelSize: 14
                font.weight: root.selected ? Font.DemiBold : Font.Normal
            }
        }
    }
}
