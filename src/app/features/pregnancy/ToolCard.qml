import QtQuick
import Zivazivu.Theme
import Zivazivu.Widgets

// One tool of the pregnancy: its icon, name and last entry.
MCard {
    id: root

    property string icon: ""
    property color color: MTokens.accent
    property string title: ""
    property string subtitle: ""

    actionable: true
    Accessible.name: root.title

    Column {
        width: parent.width
        spacing: 0

        KitIconTile {
            icon: root.icon
            color: root.color
            size: 38
        }

        Item {
            width: 1
            height: 10
        }

        Text {
            width: parent.width
            text: root.title
            textFormat: Text.PlainText
            elide: Text.ElideRight
            color: MTokens.textPrimary
            font: MText.adjust(MText.body, 14.5, 600)
        }

        Item {
            width: 1
            height: 4
        }

        Text {
            width: parent.width
            text: root.subtitle
            textFormat: Text.PlainText
            wrapMode: Text.WordWrap
            maximumLineCount: 2
            elide: Text.ElideRight
            color: MTokens.textSecondary
            font: MText.adjust(MText.small, 12.5, 400)
        }
    }
}
