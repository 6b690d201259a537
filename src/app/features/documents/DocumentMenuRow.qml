import QtQuick
import QtQuick.Controls
import Zivazivu.Theme
import Zivazivu.Widgets

// One row of an add menu: a 42 px badge in the accent colour, the title in
// bold and the subtitle under it, on a row rounded to 16.
ItemDelegate {
    id: root

    property string glyph: ""
    property string title: ""
    property string subtitle: ""

    signal tapped

    implicitHeight: root.contentItem.implicitHeight + 20
    padding: 10
    focusPolicy: Qt.StrongFocus
    Accessible.name: root.title
    Accessible.description: root.subtitle
    onClicked: root.tapped()
    Keys.onEnterPressed: root.tapped()
    Keys.onReturnPressed: root.tapped()

    background: Rectangle {
        radius: 16
        color: root.pressed ? MTokens.at(MTokens.accent, 0.08) : (root.hovered ? MTokens.at(MTokens.accent, 0.04) : "transparent")
        border.width: root.visualFocus ? 2 : 0
        border.color: MTokens.accent
    }

    contentItem: Row {
        spacing: 12

        MIconBadge {
            anchors.verticalCenter: parent.verticalCenter
            icon: root.glyph
            size: 42
        }

        Column {
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width - 54
            spacing: 2

            Text {
                width: parent.width
                text: root.title
                textFormat: Text.PlainText
                elide: Text.ElideRight
                font: MText.adjust(MText.body, 15, 700)
                color: MTokens.textPrimary
            }

            Text {
                width: parent.width
                text: root.subtitle
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                font: MText.adjust(MText.small, 12.5, 400)
                color: MTokens.textSecondary
            }
        }
    }
}
