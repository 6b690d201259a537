import QtQuick
import Zivazivu.Features.Pregnancy
import Zivazivu.Theme
import Zivazivu.Widgets

// The warning signs, on a red tint.
MCard {
    id: root

    property string title: ""
    property var warnings: []

    color: Qt.tint(MTokens.surface, MTokens.at(PregnancyLook.red, MTokens.dark ? 0.14 : 0.06))

    Column {
        width: parent.width
        spacing: 10

        Row {
            spacing: 10

            KitIconTile {
                icon: PregnancyLook.warning
                color: PregnancyLook.red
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
            lines: root.warnings
            dotColor: PregnancyLook.red
            fontSize: 14
            spacing: 5
        }
    }
}
