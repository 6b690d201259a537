import QtQuick
import Zivazivu.Features.HomeLayout
import Zivazivu.Theme
import Zivazivu.Widgets

// The dark frame of the classic arrangement's focus cards: a diagonal
// gradient in the card's own colours, its picture over a glow in the lower
// end corner, the title row on top and the content at the bottom, kept
// clear of the picture. A tap anywhere opens the card's area.
PressScale {
    id: root

    required property string title
    // {top, bottom, glow}; empty for the fixed blue, navy and cyan.
    property var colors: ({})
    // Its picture: a name under the kit's focus pictures.
    required property string art
    property bool compact: false
    default property alias details: column.data

    readonly property real artSize: root.compact ? 84 : 118
    readonly property color topColor: root.colors.top ?? HomePalette.treatmentStart
    readonly property color bottomColor: root.colors.bottom ?? HomePalette.treatmentInk
    readonly property color glowColor: root.colors.glow ?? HomePalette.treatmentAccent

    implicitWidth: root.compact ? 188 : 320
    implicitHeight: root.compact ? 150 : 158
    focusRadius: 22
    Accessible.name: root.title

    SoftShadow {
        anchors.fill: parent
        radius: 22
        blur: 16
        offsetY: 6
        color: MTokens.at(root.bottomColor, 0.35)
    }

    Item {
        anchors.fill: parent
        layer.enabled: true
        layer.effect: RoundedMask {
            radius: 22
        }

        GradientFill {
            anchors.fill: parent
            colors: [root.topColor, root.bottomColor]
        }

        Rectangle {
            x: parent.width - root.artSize * 1.4
            y: parent.height - root.artSize * 1.4
            width: root.artSize * 2
            height: width
            radius: width / 2
            gradient: Gradient {
                orientation: Gradient.Horizontal
                GradientStop { position: 0; color: MTokens.at(root.glowColor, 0) }
                GradientStop { position: 0.5; color: MTokens.at(root.glowColor, 0.33) }
                GradientStop { position: 1; color: MTokens.at(root.glowColor, 0) }
            }
        }

        KitPicture {
            x: parent.width - root.artSize * 0.85
            y: parent.height - root.artSize * 0.85
            rotation: -0.12 * 180 / Math.PI
            name: "focus/" + root.art
            size: root.artSize
        }

        Rectangle {
            anchors.fill: parent
            radius: 22
            color: "transparent"
            border.width: 1
            border.color: MTokens.at(HomePalette.ink, 0.12)
        }

        Row {
            x: 16
            y: 14
            width: parent.width - 32
            spacing: 4

            Text {
                width: Math.min(implicitWidth, parent.width - 20)
                text: root.title
                textFormat: Text.PlainText
                elide: Text.ElideRight
                font: MText.adjust(MText.small, 12, 600)
                color: HomePalette.lavender
            }

            Text {
                text: Glyphs.chevronRight
                textFormat: Text.PlainText
                font.family: Glyphs.family
                font.pixelSize: 12
                color: HomePalette.lavender
            }
        }

        Column {
            id: column

            x: 16
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 14
            width: parent.width - 16 - root.artSize * 0.78
            spacing: 3
        }
    }
}
