import QtQuick
import Zivazivu.Theme
import Zivazivu.Widgets

// One quick action of a contact card: a small pill in the kind's colour.
TapButton {
    id: root

    required property string glyph
    required property color tint

    implicitWidth: root.implicitContentWidth + root.leftPadding + root.rightPadding
    implicitHeight: 30
    leftPadding: 10
    rightPadding: 10
    topPadding: 0
    bottomPadding: 0
    focusPolicy: Qt.StrongFocus
    Accessible.name: root.text

    background: Rectangle {
        radius: height / 2
        color: MTokens.at(root.tint, root.down ? 0.2 : 0.12)
        border.width: root.visualFocus ? 2 : 0
        border.color: root.tint
    }

    contentItem: Row {
        spacing: 5

        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: root.glyph
            textFormat: Text.PlainText
            color: root.tint
            font.family: Glyphs.family
            font.pixelSize: 14
        }

        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: root.text
            textFormat: Text.PlainText
            color: root.tint
            font: MText.adjust(MText.small, 0, 700)
        }
    }
}
