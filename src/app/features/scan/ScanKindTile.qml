import QtQuick
import QtQuick.Controls
import Zivazivu.Theme

// What the photos show, as one tile: its picture in a rounded square (a
// spinner while its work runs) and its label shrunk to fit one line.
AbstractButton {
    id: root

    property string glyph: ""
    property bool spinning: false

    implicitWidth: 72
    implicitHeight: 84
    opacity: root.enabled || root.spinning ? 1 : 0.45
    Accessible.name: root.text

    background: Rectangle {
        radius: 14
        color: "transparent"
        border.width: root.visualFocus ? 2 : 0
        border.color: MTokens.accent
    }

    contentItem: Column {
        spacing: 6

        Rectangle {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 52
            height: 52
            radius: 14
            color: MTokens.surfaceMuted

            Text {
                textFormat: Text.PlainText
                anchors.centerIn: parent
                visible: !root.spinning
                text: root.glyph
                font.family: Glyphs.family
                font.pixelSize: 24
                color: MTokens.accent
            }

            BusyIndicator {
                anchors.centerIn: parent
                width: 26
                height: 26
                running: root.spinning
                visible: root.spinning
            }
        }

        Text {
            width: root.width
            horizontalAlignment: Text.AlignHCenter
            text: root.text
            textFormat: Text.PlainText
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 9
            elide: Text.ElideRight
            color: MTokens.textPrimary
            font: MText.adjust(MText.caption, 12.5, 600)
        }
    }
}
