import QtQuick
import QtQuick.Controls
import Zivazivu.Theme
import Zivazivu.Widgets

// The condition's main doctor: the contact once known, "…" while a stored
// one is looked up, else the invitation to choose one.
AbstractButton {
    id: root

    property string title: ""
    property string subtitle: ""
    // The known contact's kind, as its icon and colour.
    property string kindIcon: ""
    property color kindColor: MTokens.accent
    property bool known: false
    property bool clearable: false

    signal pick
    signal clear

    implicitHeight: 60
    focusPolicy: Qt.StrongFocus
    Accessible.role: Accessible.Button
    Accessible.name: root.title
    Keys.onReturnPressed: root.pick()
    Keys.onEnterPressed: root.pick()
    onClicked: root.pick()

    background: Rectangle {
        radius: 14
        color: MTokens.surfaceMuted
        border.width: root.visualFocus ? 2 : 0
        border.color: MTokens.accent
        scale: root.down ? 0.97 : 1
    }

    MIconBadge {
        id: badge

        anchors.left: parent.left
        anchors.leftMargin: 10
        anchors.verticalCenter: parent.verticalCenter
        icon: root.known ? root.kindIcon : Glyphs.userPlus
        color: root.known ? root.kindColor : MTokens.accent
        size: 36
    }

    Column {
        anchors.left: badge.right
        anchors.leftMargin: 10
        anchors.right: end.left
        anchors.verticalCenter: parent.verticalCenter
        spacing: 2

        Text {
            width: parent.width
            text: root.title
            textFormat: Text.PlainText
            elide: Text.ElideRight
            color: root.known || root.clearable ? MTokens.textPrimary : MTokens.accent
            font: MText.adjust(MText.body, 14, 600)
        }

        Text {
            width: parent.width
            visible: root.subtitle !== ""
            text: root.subtitle
            textFormat: Text.PlainText
            elide: Text.ElideRight
            color: MTokens.textSecondary
            font: MText.small
        }
    }

    ToolButton {
        id: end

        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        text: root.clearable ? Glyphs.cross : Glyphs.chevronRight
        font.family: Glyphs.family
        focusPolicy: root.clearable ? Qt.StrongFocus : Qt.NoFocus
        Accessible.name: root.title
        onClicked: root.clearable ? root.clear() : root.pick()
    }
}
