pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import Zivazivu.Features.Profile
import Zivazivu.L10n
import Zivazivu.Pages
import Zivazivu.Theme
import Zivazivu.Widgets

// The top card of the personal information page: the photo inside the
// completeness ring, the name and e-mail, and the fields still missing.
MCard {
    id: root

    required property PersonalInfoPageState page

    signal removeAsked
    signal jump(string key)

    implicitHeight: content.implicitHeight + 2 * root.padding
    padding: 20

    Column {
        id: content

        width: parent.width
        spacing: 10

        PressScale {
            id: photo

            objectName: "anchor-photo"
            anchors.horizontalCenter: parent.horizontalCenter
            width: 122
            height: 122
            interactive: !root.page.uploading
            focusRadius: 61
            Accessible.role: Accessible.Button
            Accessible.name: L10n.t.acsPoza
            onTapped: root.page.changeAvatar()
            onHeld: {
                if (root.page.canRemoveAvatar())
                    root.removeAsked();
            }
            Keys.onDeletePressed: {
                if (root.page.canRemoveAvatar())
                    root.removeAsked();
            }

            CompletenessRing {
                size: 122
                progress: root.page.ratio
                color: MTokens.accent
                trackColor: MTokens.at(MTokens.accent, 0.15)

                MAvatar {
                    size: 96
                    ring: false
                    name: root.page.displayName
                    photoUrl: root.page.photoSource
                }
            }

            Rectangle {
                x: 122 - width - 4
                y: 122 - height - 4
                width: 32
                height: 32
                radius: 16
                color: MTokens.accent
                border.width: 2
                border.color: MTokens.surface

                Text {
                    anchors.centerIn: parent
                    visible: !root.page.uploading
                    text: Glyphs.camera
                    textFormat: Text.PlainText
                    font.family: Glyphs.family
                    font.pixelSize: 16
                    color: KitPalette.onBrand
                }

                KitBusyIndicator {
                    anchors.fill: parent
                    anchors.margins: 4
                    visible: root.page.uploading
                    running: root.page.uploading
                    color: KitPalette.onBrand
                }
            }
        }

        Text {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: root.page.displayName
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font.pixelSize: 24
            font.bold: true
            color: MTokens.textPrimary
        }

        Text {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: root.page.email
            textFormat: Text.PlainText
            elide: Text.ElideMiddle
            font.pixelSize: 14
            color: MTokens.textSecondary
        }

        Text {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: root.page.done === root.page.total ? L10n.t.pipProfilComplet : L10n.t.pipProfilCompletat(String(root.page.done), String(root.page.total))
            textFormat: Text.PlainText
            font.pixelSize: 14
            font.weight: Font.DemiBold
            color: MTokens.textPrimary
        }

        Text {
            width: parent.width
            visible: root.page.done !== root.page.total
            horizontalAlignment: Text.AlignHCenter
            text: L10n.t.pipAtingeCeLipseste
            textFormat: Text.PlainText
            font.pixelSize: 12
            color: MTokens.textTertiary
        }

        Flow {
            width: parent.width
            spacing: 8

            Repeater {
                model: root.page.missing

                PressScale {
                    id: pill

                    required property var modelData

                    width: pillText.implicitWidth + 20
                    height: 30
                    focusRadius: 15
                    Accessible.role: Accessible.Button
                    Accessible.name: pillText.text
                    onTapped: root.jump(pill.modelData.key)

                    Rectangle {
                        anchors.fill: parent
                        radius: 15
                        color: MTokens.at(MTokens.accent, 0.1)

                        Text {
                            id: pillText

                            anchors.centerIn: parent
                            text: "+ " + pill.modelData.label
                            textFormat: Text.PlainText
                            font.pixelSize: 13
                            font.weight: Font.DemiBold
                            color: MTokens.accent
                        }
                    }
                }
            }
        }
    }
}
