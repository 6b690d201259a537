import QtQuick
import QtQuick.Layouts
import Zivazivu.Features.Immunity
import Zivazivu.L10n
import Zivazivu.Theme
import Zivazivu.Widgets

// The home dashboard's card of the immune state, read from the home
// layout's "immunity" data; a tap asks to open the immunity screen.
MCard {
    id: root

    required property var data
    readonly property var homeView: state.view
    readonly property var level: root.homeView.level

    signal opened

    radius: 20
    actionable: true
    color: root.level.tinted ? Qt.tint(MTokens.surface, MTokens.at(root.level.color, 0.07)) : MTokens.surface
    Accessible.role: Accessible.Button
    Accessible.name: L10n.t.imTitle
    onTapped: root.opened()

    ImmunityHomeCardState {
        id: state

        data: root.data
    }

    RowLayout {
        width: parent.width
        spacing: 16

        ImmunityRingsView {
            rings: root.homeView.rings
            size: 92
            stroke: 6

            Rectangle {
                width: 30
                height: 30
                radius: 15
                gradient: Gradient {
                    orientation: Gradient.Horizontal

                    GradientStop {
                        position: 0
                        color: root.level.start
                    }

                    GradientStop {
                        position: 1
                        color: root.level.end
                    }
                }

                Text {
                    anchors.centerIn: parent
                    text: root.level.icon
                    textFormat: Text.PlainText
                    color: ImmunityPalette.onColor
                    font.family: Glyphs.family
                    font.pixelSize: 16
                }
            }
        }

        Column {
            Layout.fillWidth: true
            spacing: 4

            Row {
                width: parent.width
                spacing: 6

                KitPicture {
                    name: "explore/sistem_imunitar"
                    size: 22
                }

                Text {
                    width: parent.width - 28
                    anchors.verticalCenter: parent.verticalCenter
                    text: L10n.t.imTitle
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    color: MTokens.textSecondary
                    font: MText.small
                }
            }

            GradientLabel {
                width: parent.width
                horizontalAlignment: Text.AlignLeft
                text: root.level.label
                startColor: root.level.start
                endColor: root.level.end
                font.pixelSize: 22
                font.weight: Font.Medium
            }

            Text {
                width: parent.width
                text: root.level.message
                textFormat: Text.PlainText
                wrapMode: Text.WordWrap
                maximumLineCount: 3
                elide: Text.ElideRight
                color: MTokens.textSecondary
                font: MText.small
            }
        }

        Text {
            text: Glyphs.chevronRight
            textFormat: Text.PlainText
            color: MTokens.textTertiary
            font.family: Glyphs.family
            font.pixelSize: 18
        }
    }
}
