import QtQuick
import Zivazivu.L10n
import Zivazivu.Theme
import Zivazivu.Widgets

// Where the symptom timeline goes; until it is built, a card with its title.
MCard {
    id: root

    property bool compact: false
    property int reloadToken: 0

    implicitWidth: 320
    implicitHeight: root.compact ? 96 : 220

    Column {
        anchors.centerIn: parent
        spacing: 6

        Text {
            textFormat: Text.PlainText
            anchors.horizontalCenter: parent.horizontalCenter
            text: Glyphs.barChart
            font.family: Glyphs.family
            font.pixelSize: 24
            color: MTokens.textTertiary
        }

        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: L10n.t.tlTitle
            textFormat: Text.PlainText
            color: MTokens.textSecondary
            font: MText.adjust(MText.body, 14, 600)
        }
    }
}
