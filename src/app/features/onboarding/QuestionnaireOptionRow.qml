import QtQuick
import Zivazivu.Features.Onboarding
import Zivazivu.Theme
import Zivazivu.Widgets

// A full-width answer of the questionnaire: an icon in a circle, the label
// and a circle that becomes a check mark when chosen.
PressScale {
    id: root

    property string icon: ""
    property string label: ""
    property bool selected: false

    implicitHeight: 56
    Accessible.role: Accessible.CheckBox
    Accessible.name: root.label
    Accessible.checked: root.selected

    Rectangle {
        width: root.width
        height: root.height
        radius: 16
        color: root.selected ? MTokens.at(MTokens.accent, 0.10) : MTokens.surfaceMuted
        border.width: 1
        border.color: root.selected ? MTokens.accent : MTokens.hairline

        Behavior on color {
            ColorAnimation { duration: 180 }
        }

        Row {
            anchors.fill: parent
            anchors.leftMargin: 10
            anchors.rightMargin: 14
            spacing: 12

            Rectangle {
                anchors.verticalCenter: parent.verticalCenter
                width: 36
                height: 36
                radius: 18
                color: MTokens.surface

                GradientFill {
                    anchors.fill: parent
                    visible: root.selected
                    radius: 18
                    colors: [KitPalette.brandCyan, KitPalette.brandBlue, KitPalette.brandViolet]
                }

                Text {
                    anchors.centerIn: parent
                    text: root.icon
                    textFormat: Text.PlainText
                    font.family: Glyphs.family
                    font.pixelSize: 18
                    color: root.selected ? KitPalette.onBrand : MTokens.accent
                }
            }

            Text {
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width - 36 - 22 - 24
                // At the start edge whatever the label's own script: a
                // device's Latin name in an Arabic row too.
                horizontalAlignment: Text.AlignLeft
                text: root.label
                textFormat: Text.PlainText
                elide: Text.ElideRight
                color: MTokens.textPrimary
                font.pixelSize: 15
                font.weight: Font.Medium
            }

            Rectangle {
                anchors.verticalCenter: parent.verticalCenter
                width: 22
                height: 22
                radius: 11
                color: root.selected ? MTokens.accent : "transparent"
                border.width: root.selected ? 0 : 1.5
                border.color: MTokens.hairline

                Text {
                    anchors.centerIn: parent
                    visible: root.selected
                    text: Glyphs.check
                    textFormat: Text.PlainText
                    font.family: Glyphs.family
                    font.pixelSize: 14
                    color: KitPalette.onBrand
                }
            }
        }
    }
}
