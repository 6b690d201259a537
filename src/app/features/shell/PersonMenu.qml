pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Zivazivu.Theme
import Zivazivu.Widgets
import Zivazivu.L10n
import Zivazivu.Features.BloodType
import Zivazivu.Features.Shell
import Zivazivu.State

// The person menu under the sidebar's person block: the people, each with
// its blood type, its share code (for the account's own people) and look,
// and the way to the people page.
Popup {
    id: root

    property var people: []

    signal chosen(int id)
    signal manage
    signal bloodTypeAsked(var person)

    width: 310
    padding: 6
    // Takes the keyboard while open, so that Escape closes it.
    focus: true

    background: Rectangle {
        radius: 12
        color: MTokens.popover
        border.width: 0.5
        border.color: MTokens.at(KitPalette.shadowInk, MTokens.dark ? 0.4 : 0.08)

        SoftShadow {
            radius: 12
            blur: 20
            offsetY: 6
            color: MTokens.at(KitPalette.shadowInk, 0.25)
        }
    }

    Column {
        width: root.availableWidth
        spacing: 0

        Text {
            anchors.left: parent.left
            anchors.leftMargin: 8
            height: 28
            verticalAlignment: Text.AlignVCenter
            text: L10n.format.upperCased(L10n.t.fpSwitchProfile)
            textFormat: Text.PlainText
            color: MTokens.navGroup
            font.family: "Inter"
            font.pixelSize: 11
            font.weight: Font.Bold
            font.letterSpacing: 0.6
        }

        Repeater {
            model: root.people

            delegate: Rectangle {
                id: entry

                required property var modelData

                objectName: "personEntry:" + entry.modelData.id
                width: root.availableWidth
                height: 46
                radius: 8
                color: pick.hovered ? MTokens.surfaceMuted : "transparent"

                TapButton {
                    id: pick

                    anchors.fill: parent
                    Accessible.name: entry.modelData.name
                    onClicked: {
                        root.close();
                        root.chosen(entry.modelData.id);
                    }
                }

                RowLayout {
                    anchors.fill: parent
                    anchors.leftMargin: 8
                    anchors.rightMargin: 8
                    spacing: 0

                    MAvatar {
                        size: 28
                        name: entry.modelData.name
                        photoUrl: entry.modelData.photo
                        colors: entry.modelData.colors
                    }

                    ColumnLayout {
                        Layout.fillWidth: true
                        Layout.leftMargin: 10
                        spacing: 0

                        Text {
                            Layout.fillWidth: true
                            text: entry.modelData.name
                            textFormat: Text.PlainText
                            elide: Text.ElideRight
                            color: MTokens.textPrimary
                            font.family: "Inter"
                            font.pixelSize: 14
                            font.weight: entry.modelData.active ? Font.DemiBold : Font.Medium
                        }

                        Text {
                            Layout.fillWidth: true
                            text: entry.modelData.relation
                            textFormat: Text.PlainText
                            elide: Text.ElideRight
                            color: MTokens.textTertiary
                            font.family: "Inter"
                            font.pixelSize: 12
                        }
                    }

                    Text {
                        visible: entry.modelData.active
                        Layout.rightMargin: 6
                        text: ShellGlyphs.check
                        textFormat: Text.PlainText
                        color: KitPalette.selection
                        font.family: "lucide"
                        font.pixelSize: 16
                    }

                    BloodTypePill {
                        objectName: "personBlood:" + entry.modelData.id
                        stored: entry.modelData.bloodType
                        onClicked: {
                            root.close();
                            root.bloodTypeAsked(entry.modelData);
                        }
                    }

                    PersonMenuTool {
                        objectName: "personShare:" + entry.modelData.id
                        visible: entry.modelData.shareable
                        Layout.leftMargin: 2
                        glyph: Glyphs.qrCode
                        label: L10n.t.fshTitle(entry.modelData.firstName)
                        onClicked: {
                            root.close();
                            PersonSheetRequests.requestShare(entry.modelData.id);
                        }
                    }

                    PersonMenuTool {
                        objectName: "personLook:" + entry.modelData.id
                        Layout.leftMargin: 2
                        glyph: ShellGlyphs.look
                        label: L10n.t.fpLookFor(entry.modelData.firstName)
                        onClicked: {
                            root.close();
                            PersonSheetRequests.requestLook(entry.modelData.id);
                        }
                    }
                }

                FocusRing {
                    control: pick
                    controlRadius: entry.radius
                    gap: 0
                }
            }
        }

        Item {
            width: 1
            height: 10
        }

        Rectangle {
            objectName: "personManage"
            width: root.availableWidth
            height: 38
            radius: 8
            color: manage.hovered ? MTokens.surfaceMuted : "transparent"

            TapButton {
                id: manage

                anchors.fill: parent
                Accessible.name: L10n.t.fpManageProfiles
                onClicked: {
                    root.close();
                    root.manage();
                }
            }

            Row {
                anchors.left: parent.left
                anchors.leftMargin: 8
                anchors.verticalCenter: parent.verticalCenter
                spacing: 10

                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    text: ShellGlyphs.manage
                    textFormat: Text.PlainText
                    color: KitPalette.selection
                    font.family: "lucide"
                    font.pixelSize: 18
                }

                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    text: L10n.t.fpManageProfiles
                    textFormat: Text.PlainText
                    color: KitPalette.selection
                    font.family: "Inter"
                    font.pixelSize: 14
                    font.weight: Font.Medium
                }
            }

            FocusRing {
                control: manage
                gap: 0
            }
        }
    }
}
