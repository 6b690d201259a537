import QtQuick
import QtQuick.Controls
import Zivazivu.Theme

// A date of the form: its caption over the date (or "—"); a tap opens the
// picker, the clear button forgets a date that is set.
AbstractButton {
    id: root

    // {field, label, value, set}
    property var tile: ({label: "", value: "", set: false})

    signal pick
    signal clear

    implicitHeight: 58
    focusPolicy: Qt.StrongFocus
    Accessible.role: Accessible.Button
    Accessible.name: root.tile.label + " " + root.tile.value
    Keys.onReturnPressed: root.pick()
    Keys.onEnterPressed: root.pick()
    Keys.onDeletePressed: {
        if (root.tile.set)
            root.clear();
    }
    onClicked: root.pick()

    background: Rectangle {
        radius: 14
        color: MTokens.surfaceMuted
        border.width: root.visualFocus ? 2 : 0
        border.color: MTokens.accent
        scale: root.down ? 0.97 : 1
    }

    Column {
        anchors.left: parent.left
        anchors.leftMargin: 12
        anchors.right: end.left
        anchors.verticalCenter: parent.verticalCenter
        spacing: 2

        Text {
            width: parent.width
            text: root.tile.label
            textFormat: Text.PlainText
            elide: Text.ElideRight
            color: MTokens.textTertiary
            font: MText.adjust(MText.caption, 11, 600)
        }

        Text {
            width: parent.width
            text: root.tile.value
            textFormat: Text.PlainText
            elide: Text.ElideRight
            color: MTokens.textPrimary
            font: MText.adjust(MText.body, 14, 600)
        }
    }

    ToolButton {
        id: end

        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        text: root.tile.set ? Glyphs.cross : Glyphs.calendar
        font.family: Glyphs.family
        focusPolicy: root.tile.set ? Qt.StrongFocus : Qt.NoFocus
        Accessible.name: root.tile.label
        onClicked: root.tile.set ? root.clear() : root.pick()
    }
}
