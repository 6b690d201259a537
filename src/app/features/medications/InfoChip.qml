import QtQuick
import Zivazivu.Theme

// A fact of the detail sheet: a small icon and a label on a muted pill.
Rectangle {
    id: root

    property string glyph: ""
    property string label: ""

    implicitWidth: row.implicitWidth + 20
    implicitHeight: 28
    radius: height / 2
    color: MTokens.surfaceMuted

    Row {
        id: row

        anchors.centerIn: parent
        spacing: 6

        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: root.glyph
            textFormat: Text.PlainText
            color: MTokens.textSecondary
            font.family: Glyphs.family
            font.pixelSize: 14
        }

        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: root.label
            textFormat: Text.PlainText
            color: MTokens.textSecondary
            font.family: "Inter"
            font.pixelSize: 12
        }
    }
}
