import QtQuick
import Zivazivu.Theme

// A count of linked items: the link type's icon and text in its colour on
// a 12 % tint of it.
Rectangle {
    id: root

    property var chip: ({icon: "", text: "", color: MTokens.accent})

    implicitWidth: row.implicitWidth + 16
    implicitHeight: 24
    radius: height / 2
    color: MTokens.at(root.chip.color, 0.12)

    Row {
        id: row

        anchors.centerIn: parent
        spacing: 4

        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: root.chip.icon
            textFormat: Text.PlainText
            color: root.chip.color
            font.family: Glyphs.family
            font.pixelSize: 12
        }

        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: root.chip.text
            textFormat: Text.PlainText
            color: root.chip.color
            font: MText.adjust(MText.caption, 12, 600)
        }
    }
}
