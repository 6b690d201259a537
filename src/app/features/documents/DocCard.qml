pragma ComponentBehavior: Bound

import QtQuick
import Zivazivu.Theme
import Zivazivu.Widgets

// One document of the library: its picture, title, kind and date line and
// the AI summary; the whole card opens it.
MCard {
    id: root

    required property var card
    required property string kindGlyph

    actionable: true
    padding: 0
    Accessible.name: root.card.title

    Column {
        width: root.width
        spacing: 6
        bottomPadding: 14

        DocThumb {
            width: parent.width
            height: 130
            thumb: root.card.thumb
            kindColor: root.card.color
            kindGlyph: root.kindGlyph
        }

        // The lines start at the card's start in either direction, whatever
        // the script of the document's own words.
        Text {
            x: 14
            width: parent.width - 28
            horizontalAlignment: Text.AlignLeft
            text: root.card.title
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            maximumLineCount: 2
            elide: Text.ElideRight
            lineHeight: 1.25
            font: MText.adjust(MText.body, 14.5, 700)
            color: MTokens.textPrimary
        }

        Row {
            x: 14
            width: parent.width - 28
            spacing: 6

            Text {
                text: root.kindGlyph
                textFormat: Text.PlainText
                font.family: Glyphs.family
                font.pixelSize: 14
                color: root.card.color
            }

            Text {
                width: parent.width - 20
                horizontalAlignment: Text.AlignLeft
                text: root.card.meta
                textFormat: Text.PlainText
                elide: Text.ElideRight
                font: MText.adjust(MText.small, 12.5, 400)
                color: MTokens.textSecondary
            }
        }

        Text {
            x: 14
            width: parent.width - 28
            visible: root.card.summary !== ""
            horizontalAlignment: Text.AlignLeft
            text: root.card.summary
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            maximumLineCount: 2
            elide: Text.ElideRight
            lineHeight: 1.3
            font: MText.adjust(MText.small, 12.5, 400)
            color: MTokens.textTertiary
        }
    }
}
