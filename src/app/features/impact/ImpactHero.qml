import QtQuick
import Zivazivu.Features.Impact
import Zivazivu.Theme

// Where the user's money went, or will go: the big figure on the hero
// gradient.
Rectangle {
    id: root

    // {paid, heading, big, line}
    required property var hero

    implicitHeight: column.implicitHeight + 40
    radius: 20
    gradient: Gradient {
        orientation: Gradient.Horizontal
        GradientStop { position: 0; color: ImpactPalette.charity }
        GradientStop { position: 1; color: KitPalette.brandCyan }
    }

    Column {
        id: column

        x: 20
        y: 20
        width: root.width - 40
        spacing: 8

        Row {
            width: parent.width
            spacing: 6

            Text {
                id: badge

                text: Glyphs.handHeart
                textFormat: Text.PlainText
                color: KitPalette.onBrand
                font.family: Glyphs.family
                font.pixelSize: 15
            }

            Text {
                width: parent.width - badge.width - 6
                text: root.hero.heading ?? ""
                textFormat: Text.PlainText
                wrapMode: Text.WordWrap
                color: KitPalette.onBrand
                font: MText.adjust(MText.small, 13, 600)
            }
        }

        Text {
            width: parent.width
            text: root.hero.big ?? ""
            textFormat: Text.PlainText
            color: KitPalette.onBrand
            font: MText.adjust(MText.title, 38, 800)
            fontSizeMode: Text.HorizontalFit
        }

        Text {
            width: parent.width
            text: root.hero.line ?? ""
            textFormat: Text.PlainText
            wrapMode: Text.WordWrap
            color: KitPalette.onBrand
            font: MText.small
        }
    }
}
