import QtQuick
import Zivazivu.Theme
import Zivazivu.Widgets

// A pregnancy's week, trimester and due date on one line, its progress
// under it.
Column {
    id: root

    // None hides nothing by itself: the card decides when the line shows.
    property var pregnancy: null
    property color accent: MTokens.accent

    spacing: 6

    Row {
        width: root.width
        spacing: 6

        Text {
            id: week

            text: root.pregnancy?.week ?? ""
            textFormat: Text.PlainText
            color: root.accent
            font: MText.adjust(MText.small, 13, 700)
        }

        Text {
            width: root.width - week.width - 6
            text: root.pregnancy?.line ?? ""
            textFormat: Text.PlainText
            elide: Text.ElideRight
            color: MTokens.textSecondary
            font: MText.adjust(MText.small, 13, 400)
        }
    }

    MProgressBar {
        width: root.width
        value: root.pregnancy?.progress ?? 0
        color: root.accent
    }
}
