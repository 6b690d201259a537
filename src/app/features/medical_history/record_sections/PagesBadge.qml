import QtQuick
import Zivazivu.L10n
import Zivazivu.Theme

// A report's page count on its coloured card.
Rectangle {
    id: root

    property int pages: 0

    implicitWidth: row.implicitWidth + 16
    implicitHeight: row.implicitHeight + 8
    radius: 8
    color: MTokens.at(KitPalette.onBrand, 0.14)

    Row {
        id: row

        anchors.centerIn: parent
        spacing: 4

        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: Glyphs.fileText
            textFormat: Text.PlainText
            font.family: Glyphs.family
            font.pixelSize: 13
            color: KitPalette.onBrand
        }

        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: L10n.t.lrPages(root.pages)
            textFormat: Text.PlainText
            font.family: "Inter"
            font.pixelSize: Math.round(11.5)
            color: KitPalette.onBrand
        }
    }
}
