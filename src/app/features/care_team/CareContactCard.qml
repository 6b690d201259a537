import QtQuick
import QtQuick.Controls
import Zivazivu.Theme
import Zivazivu.Widgets

// One care contact: its kind's icon and colour, the name, the kind with
// the specialty and organisation, and how to reach it.
AbstractButton {
    id: root

    // See careContactView.
    property var contact: ({name: "", line: "", icon: "", color: MTokens.accent, phone: "", email: "", address: ""})
    property bool actionable: false

    implicitHeight: column.implicitHeight + 28
    focusPolicy: root.actionable ? Qt.StrongFocus : Qt.NoFocus
    enabled: true
    Accessible.role: root.actionable ? Accessible.Button : Accessible.StaticText
    Accessible.name: root.contact.name
    Keys.onReturnPressed: root.clicked()
    Keys.onEnterPressed: root.clicked()

    background: Rectangle {
        radius: 18
        color: MTokens.surface
        border.width: root.visualFocus ? 2 : 0.5
        border.color: root.visualFocus ? root.contact.color : MTokens.hairline
    }

    MIconBadge {
        id: badge

        x: 14
        y: 14
        icon: root.contact.icon
        color: root.contact.color
        size: 40
    }

    Column {
        id: column

        anchors.left: badge.right
        anchors.leftMargin: 12
        anchors.right: parent.right
        anchors.rightMargin: 14
        y: 14
        spacing: 3

        Text {
            width: parent.width
            text: root.contact.name
            textFormat: Text.PlainText
            elide: Text.ElideRight
            color: MTokens.textPrimary
            font: MText.adjust(MText.body, 15, 700)
        }

        Text {
            width: parent.width
            text: root.contact.line
            textFormat: Text.PlainText
            elide: Text.ElideRight
            color: MTokens.textSecondary
            font: MText.small
        }

        Text {
            width: parent.width
            visible: text !== ""
            text: [root.contact.phone, root.contact.email, root.contact.address].filter(part => part !== "").join(" · ")
            textFormat: Text.PlainText
            wrapMode: Text.WordWrap
            color: MTokens.textTertiary
            font: MText.small
        }
    }
}
