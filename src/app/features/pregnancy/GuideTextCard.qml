import QtQuick
import Zivazivu.Theme
import Zivazivu.Widgets

// A titled card of one text of the guide.
MCard {
    id: root

    property string icon: ""
    property color color: MTokens.accent
    property string title: ""
    property string text: ""

    Column {
        width: parent.width
        spacing: 10

        Row {
            spacing: 10

            KitIconTile {
                icon: root.icon
                color: root.color
                size: 34
            }

            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: root.title
                textFormat: Text.PlainText
                color: MTokens.textPrimary
                font: MText.adjust(MText.body, 14, 600)
            }
        }

        Text {
            width: parent.width
            text: root.text
            textFormat: Text.PlainText
            wrapMode: Text.WordWrap
            lineHeight: 1.45
            color: MTokens.textPrimary
            font: MText.adjust(MText.body, 14.5, 400)
        }
    }
}
