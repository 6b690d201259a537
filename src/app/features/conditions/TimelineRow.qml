import QtQuick
import QtQuick.Controls
import Zivazivu.Theme
import Zivazivu.Widgets

// One linked item: its type's icon, title and line (date, upcoming,
// intensity, kind), then an optional trailing element and unlink button.
AbstractButton {
    id: root

    // See timelineRowView.
    property var row: ({title: "", icon: "", color: MTokens.accent, line: "", upcoming: false})
    property string unlinkLabel: ""
    property bool unlinkable: false
    // Shown before the unlink button.
    property alias trailing: trailingHolder.data

    signal unlink

    implicitHeight: 64
    focusPolicy: Qt.StrongFocus
    Accessible.role: Accessible.Button
    Accessible.name: root.row.title
    Keys.onReturnPressed: root.clicked()
    Keys.onEnterPressed: root.clicked()

    background: Rectangle {
        radius: 16
        color: MTokens.surface
        border.width: root.visualFocus ? 2 : 0.5
        border.color: root.visualFocus ? root.row.color : MTokens.hairline
        scale: root.down ? 0.98 : 1
    }

    MIconBadge {
        id: badge

        anchors.left: parent.left
        anchors.leftMargin: 12
        anchors.verticalCenter: parent.verticalCenter
        icon: root.row.icon
        color: root.row.color
        size: 36
    }

    Column {
        anchors.left: badge.right
        anchors.leftMargin: 12
        anchors.right: end.left
        anchors.rightMargin: 8
        anchors.verticalCenter: parent.verticalCenter
        spacing: 2

        Text {
            width: parent.width
            text: root.row.title
            textFormat: Text.PlainText
            elide: Text.ElideRight
            color: MTokens.textPrimary
            font: MText.adjust(MText.body, 14, 600)
        }

        Text {
            width: parent.width
            visible: root.row.line !== ""
            text: root.row.line
            textFormat: Text.PlainText
            elide: Text.ElideRight
            color: root.row.upcoming ? root.row.color : MTokens.textSecondary
            font: MText.adjust(MText.small, 12, root.row.upcoming ? 600 : 400)
        }
    }

    Row {
        id: end

        anchors.right: parent.right
        anchors.rightMargin: 8
        anchors.verticalCenter: parent.verticalCenter

        Row {
            id: trailingHolder

            anchors.verticalCenter: parent.verticalCenter
        }

        ToolButton {
            id: unlinkButton

            visible: root.unlinkable
            text: Glyphs.unlink
            font.family: Glyphs.family
            Accessible.name: root.unlinkLabel
            onClicked: root.unlink()

            AppToolTip {
                visible: unlinkButton.hovered || unlinkButton.visualFocus
                text: root.unlinkLabel
            }
        }
    }
}
