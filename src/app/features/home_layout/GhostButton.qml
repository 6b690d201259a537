import QtQuick
import QtQuick.Controls
import Zivazivu.Features.HomeLayout
import Zivazivu.Theme

// An outlined shortcut on a dark focus card.
AbstractButton {
    id: root

    property string glyph: ""

    implicitHeight: 34
    implicitWidth: implicitContentWidth + 24
    Accessible.name: root.text
    Keys.onReturnPressed: root.clicked()
    Keys.onEnterPressed: root.clicked()

    background: Rectangle {
        radius: 17
        color: root.down ? MTokens.at(HomePalette.ink, 0.16) : "transparent"
        border.width: root.visualFocus ? 2 : 1
        border.color: MTokens.at(HomePalette.ink, root.visualFocus ? 0.9 : 0.35)
    }

    contentItem: Row {
        spacing: 6
        leftPadding: 12

        Text {
            textFormat: Text.PlainText
            anchors.verticalCenter: parent.verticalCenter
            text: root.glyph
            font.family: Glyphs.family
            font.pixelSize: 14
            color: HomePalette.ink
        }

        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: root.text
            textFormat: Text.PlainText
            font: MText.adjust(MText.small, 13, 600)
            color: HomePalette.ink
        }
    }
}
