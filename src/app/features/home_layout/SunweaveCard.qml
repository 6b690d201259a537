pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Zivazivu.Features.HomeLayout
import Zivazivu.L10n
import Zivazivu.Theme
import Zivazivu.Widgets

// The insight card: a dot in the tone, the heading and the headline, then
// one tile per signal. A tap anywhere asks the assistant the card's question.
PressScale {
    id: root

    required property SunweaveCardState card

    signal ask(string question)

    visible: root.card.shown
    implicitWidth: 420
    implicitHeight: root.card.shown ? content.implicitHeight + 32 : 0
    focusRadius: 22
    Accessible.role: Accessible.Button
    Accessible.name: root.card.title
    onTapped: root.ask(root.card.question)

    Rectangle {
        anchors.fill: parent
        radius: 22
        color: MTokens.surface
        border.width: 0.5
        border.color: MTokens.hairline
    }

    ColumnLayout {
        id: content

        x: 16
        y: 16
        width: root.width - 32
        spacing: 12

        RowLayout {
            Layout.fillWidth: true
            spacing: 12

            ColumnLayout {
                Layout.fillWidth: true
                spacing: 4

                RowLayout {
                    spacing: 6

                    Rectangle {
                        width: 7
                        height: 7
                        radius: 3.5
                        color: root.card.tone
                    }

                    Text {
                        Layout.fillWidth: true
                        text: root.card.heading
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                        color: MTokens.textTertiary
                        font.family: MText.caption.family
                        font.pixelSize: 11
                        font.weight: Font.DemiBold
                        font.letterSpacing: L10n.format.tracking(1.2)
                    }

                    Text {
                        text: Glyphs.sparkles
                        textFormat: Text.PlainText
                        color: KitPalette.brandBlue
                        font.family: Glyphs.family
                        font.pixelSize: 12
                    }
                }

                Text {
                    Layout.fillWidth: true
                    horizontalAlignment: Text.AlignLeft
                    text: root.card.title
                    textFormat: Text.PlainText
                    wrapMode: Text.WordWrap
                    maximumLineCount: 2
                    elide: Text.ElideRight
                    color: MTokens.textPrimary
                    font: MText.adjust(MText.body, 16, 500)
                }
            }

            Rectangle {
                Layout.preferredWidth: 40
                Layout.preferredHeight: 40
                Layout.alignment: Qt.AlignTop
                radius: 12.8
                color: MTokens.surfaceMuted

                DoctorGlyph {
                    anchors.centerIn: parent
                }
            }
        }

        RowLayout {
            Layout.fillWidth: true
            spacing: 10

            Repeater {
                model: root.card.tiles

                SunweaveTile {
                    required property var modelData

                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    Layout.fillHeight: true
                    tile: modelData
                    tone: root.card.tone
                }
            }
        }
    }
}
