import QtQuick
import Zivazivu.Features.Pregnancy
import Zivazivu.Theme
import Zivazivu.Widgets

// The week's two tips.
MCard {
    id: root

    property string title: ""
    property var tips: []

    Column {
        width: parent.width
        spacing: 10

        Row {
            spacing: 10

            KitIconTile {
                icon: PregnancyLook.tips
                color: PregnancyLook.amber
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

        DottedList {
            width: parent.width
            lines: root.tips
        }
    }
}
