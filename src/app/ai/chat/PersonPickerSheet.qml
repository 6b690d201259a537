pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Zivazivu.Ai
import Zivazivu.Features.Shell
import Zivazivu.L10n
import Zivazivu.Theme
import Zivazivu.Widgets

// "Who are we talking about?": every person of the account; choosing one,
// the one shown included, makes them the active person.
GlassSheet {
    id: root

    required property PersonSwitcherState people

    ColumnLayout {
        anchors.fill: parent
        spacing: 6

        Text {
            Layout.fillWidth: true
            Layout.bottomMargin: 6
            text: L10n.t.ppDespreCineVorbim
            textFormat: Text.PlainText
            font.pixelSize: 17
            font.weight: Font.Bold
            color: AiPalette.text
        }

        Repeater {
            model: root.people.people

            delegate: ItemDelegate {
                id: row

                required property var modelData

                Layout.fillWidth: true
                onClicked: {
                    root.close();
                    root.people.choose(row.modelData.id);
                }

                background: Rectangle {
                    radius: 12
                    color: row.hovered ? MTokens.at(AiPalette.white, 0.06) : "transparent"
                }

                contentItem: RowLayout {
                    spacing: 12

                    MAvatar {
                        size: 40
                        ring: false
                        name: row.modelData.name
                        photoUrl: row.modelData.photo
                        colors: row.modelData.colors
                    }

                    ColumnLayout {
                        Layout.fillWidth: true
                        spacing: 0

                        Text {
                            Layout.fillWidth: true
                            text: row.modelData.name
                            textFormat: Text.PlainText
                            elide: Text.ElideRight
                            font.pixelSize: 15
                            font.weight: 600
                            color: AiPalette.text
                        }

                        Text {
                            Layout.fillWidth: true
                            text: row.modelData.relation
                            textFormat: Text.PlainText
                            font.pixelSize: 12
                            color: AiPalette.dim
                        }
                    }

                    Text {
                        visible: row.modelData.active
                        text: Glyphs.check
                        textFormat: Text.PlainText
                        font.family: Glyphs.family
                        font.pixelSize: 18
                        color: AiPalette.primary
                    }
                }

                FocusRing {
                    control: row
                    controlRadius: 12
                }
            }
        }
    }
}
