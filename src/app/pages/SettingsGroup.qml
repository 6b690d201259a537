import QtQuick
import Zivazivu.L10n
import Zivazivu.Theme
import Zivazivu.Widgets

// A titled group of settings rows on one rounded card; hairlines between
// the rows start past their icons.
Column {
    id: root

    property string title: ""
    default property alias rows: card.data

    spacing: 8

    Text {
        visible: root.title !== ""
        leftPadding: 6
        text: L10n.format.upperCased(root.title)
        textFormat: Text.PlainText
        font.pixelSize: 11
        font.bold: true
        font.letterSpacing: 0.9
        color: MTokens.textTertiary
    }

    Rectangle {
        width: root.width
        height: card.implicitHeight
        radius: 16
        color: MTokens.surface
        border.width: 0.5
        border.color: MTokens.hairline

        SoftShadow {
            visible: !MTokens.dark
            radius: parent.radius
            blur: 12
            offsetY: 2
            color: MTokens.at(KitPalette.shadow, 0.04)
        }

        Column {
            id: card

            width: parent.width
        }

        Repeater {
            model: Math.max(0, card.children.length - 1)

            Rectangle {
                required property int index

                x: 54
                y: (index + 1) * 52
                width: parent.width - 54
                height: 0.5
                color: MTokens.hairline
            }
        }
    }
}
