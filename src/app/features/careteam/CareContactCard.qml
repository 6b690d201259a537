pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import Zivazivu.Features.CareTeam
import Zivazivu.L10n
import Zivazivu.Theme
import Zivazivu.Widgets

// One care contact: its kind's badge, the name, the kind with the specialty
// and organisation, the address, hours and phone, the people it cares for
// and the quick actions. Tappable when `actionable`; the menu with edit and
// delete only when `deletable`.
AbstractButton {
    id: root

    // See careContactView.
    property var contact: ({name: "", line: "", icon: "", color: MTokens.accent, phone: "", email: "", address: "", hours: "", people: [], firstName: ""})
    property bool actionable: false
    property bool deletable: false
    property bool showPeople: false
    readonly property var people: root.showPeople ? (root.contact.people ?? []) : []
    readonly property bool hasActions: (root.contact.phone ?? "") !== "" || (root.contact.email ?? "") !== "" || (root.contact.address ?? "") !== ""

    signal editRequested
    signal deleteRequested

    implicitHeight: column.implicitHeight + 28
    focusPolicy: root.actionable ? Qt.StrongFocus : Qt.NoFocus
    Accessible.role: root.actionable ? Accessible.Button : Accessible.StaticText
    Accessible.name: root.contact.name
    Keys.onReturnPressed: root.clicked()
    Keys.onEnterPressed: root.clicked()
    onClicked: {
        if (root.actionable)
            root.editRequested();
    }

    background: Rectangle {
        radius: 18
        color: MTokens.surface
        border.width: root.visualFocus ? 2 : 0.5
        border.color: root.visualFocus ? root.contact.color : MTokens.hairline
    }

    Column {
        id: column

        x: 14
        y: 14
        width: root.width - 28
        spacing: 10

        Row {
            width: parent.width
            spacing: 12

            MIconBadge {
                id: badge

                icon: root.contact.icon
                color: root.contact.color
                size: 42
            }

            Column {
                width: parent.width - badge.width - 12 - (more.visible ? more.width + 12 : 0)
                spacing: 3

                Text {
                    width: parent.width
                    horizontalAlignment: Text.AlignLeft
                    text: root.contact.name
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    color: MTokens.textPrimary
                    font: MText.adjust(MText.body, 15, 700)
                }

                Text {
                    width: parent.width
                    horizontalAlignment: Text.AlignLeft
                    text: root.contact.line
                    textFormat: Text.PlainText
                    wrapMode: Text.WordWrap
                    maximumLineCount: 2
                    elide: Text.ElideRight
                    color: MTokens.textSecondary
                    font: MText.small
                }
            }

            ToolButton {
                id: more

                visible: root.deletable
                text: Glyphs.ellipsisVertical
                font.family: Glyphs.family
                Accessible.name: L10n.t.edit + " / " + L10n.t.delete
                onClicked: menu.open()

                Menu {
                    id: menu

                    MenuItem {
                        text: L10n.t.edit
                        onTriggered: root.editRequested()
                    }

                    MenuItem {
                        text: L10n.t.delete
                        onTriggered: root.deleteRequested()
                    }
                }
            }
        }

        Repeater {
            model: [{glyph: Glyphs.mapPin, text: root.contact.address ?? ""}, {glyph: Glyphs.clock, text: root.contact.hours ?? ""}, {glyph: Glyphs.phone, text: root.contact.phone ?? ""}]

            Row {
                id: detail

                required property var modelData

                visible: detail.modelData.text !== ""
                width: column.width
                spacing: 6

                Text {
                    text: detail.modelData.glyph
                    textFormat: Text.PlainText
                    color: MTokens.textTertiary
                    font.family: Glyphs.family
                    font.pixelSize: 13
                }

                Text {
                    width: parent.width - 20
                    horizontalAlignment: Text.AlignLeft
                    text: detail.modelData.text
                    textFormat: Text.PlainText
                    wrapMode: Text.WordWrap
                    color: MTokens.textSecondary
                    font: MText.small
                }
            }
        }

        Item {
            visible: root.hasActions || root.people.length > 0
            width: parent.width
            height: Math.max(avatars.implicitHeight, actions.implicitHeight)

            // Anchored, so that right to left mirrors the people as it
            // mirrors the actions at the other end.
            Row {
                id: avatars

                objectName: "contactPeople"
                anchors.left: parent.left
                anchors.verticalCenter: parent.verticalCenter
                spacing: 4

                Repeater {
                    model: root.people

                    MAvatar {
                        id: avatar

                        required property var modelData

                        size: 24
                        name: avatar.modelData.name
                        colors: avatar.modelData.colors

                        HoverHandler {
                            id: hover
                        }

                        AppToolTip {
                            visible: hover.hovered
                            text: avatar.modelData.name
                        }
                    }
                }

                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    visible: root.people.length === 1
                    text: root.contact.firstName ?? ""
                    textFormat: Text.PlainText
                    color: MTokens.textSecondary
                    font: MText.small
                }
            }

            Row {
                id: actions

                objectName: "contactActions"
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                spacing: 6

                ContactAction {
                    visible: (root.contact.phone ?? "") !== ""
                    text: L10n.t.ctsSuna
                    glyph: Glyphs.phone
                    tint: root.contact.color
                    onClicked: CareContactActions.call(root.contact.contact)
                }

                ContactAction {
                    visible: (root.contact.email ?? "") !== ""
                    text: L10n.t.ctsScrie
                    glyph: Glyphs.mail
                    tint: root.contact.color
                    onClicked: CareContactActions.write(root.contact.contact)
                }

                ContactAction {
                    visible: (root.contact.address ?? "") !== ""
                    text: L10n.t.ctsHarti
                    glyph: Glyphs.mapPin
                    tint: root.contact.color
                    onClicked: CareContactActions.showOnMap(root.contact.contact)
                }
            }
        }
    }
}
