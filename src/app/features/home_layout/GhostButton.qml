import QtQuick
import Zivazivu.Features.HomeLayout
import Zivazivu.Theme
import Zivazivu.Widgets

// An outlined shortcut on a dark focus card: its icon and a label that
// shrinks to fit rather than being cut.
PressScale {
    id: root

    required property string text
    required property string glyph

    implicitWidth: content.implicitWidth + 24
    implicitHeight: 38
    focusRadius: 19
    Accessible.role: Accessible.Button
    Accessible.name: root.text

    Rectangle {
        anchors.fill: parent
        radius: 19
        color: "transparent"
        border.width: 1
        border.color: MTokens.at(HomePalette.ink, 0.45)
    }

    Row {
        id: content

        anchors.centerIn: parent
        spacing: 5

        Text {
            id: icon

            anchors.verticalCenter: parent.verticalCenter
            text: root.glyph
            textFormat: Text.PlainText
            font.family: Glyphs.family
            font.pixelSize: 15
            color: HomePalette.ink
        }

        Text {
            anchors.verticalCenter: parent.verticalCenter
            width: Math.min(implicitWidth, Math.max(0, root.width - 20 - icon.width - content.spacing))
            text: root.text
            textFormat: Text.PlainText
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 8
            font: MText.adjust(MText.small, 12.5, 600)
            color: HomePalette.ink
        }
    }
}
