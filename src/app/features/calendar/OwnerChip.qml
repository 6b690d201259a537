import QtQuick
import Zivazivu.Theme

// The person another person's entry belongs to; nothing for the own ones.
Rectangle {
    id: root

    required property string owner
    property bool compact: false

    visible: root.owner !== ""
    implicitWidth: root.visible ? row.implicitWidth + (root.compact ? 10 : 14) : 0
    implicitHeight: root.visible ? row.implicitHeight + (root.compact ? 2 : 4) : 0
    radius: height / 2
    color: MTokens.secondaryContainer

    Row {
        id: row

        anchors.centerIn: parent
        spacing: 3

        Text {
            textFormat: Text.PlainText
            anchors.verticalCenter: parent.verticalCenter
            text: Glyphs.user
            font.family: Glyphs.family
            font.pixelSize: root.compact ? 10 : 12
            color: MTokens.onSecondaryContainer
        }

        Text {
            anchors.verticalCenter: parent.verticalCenter
            width: Math.min(implicitWidth, 140)
            text: root.owner
            textFormat: Text.PlainText
            elide: Text.ElideRight
            color: MTokens.onSecondaryContainer
            font: MText.adjust(MText.small, root.compact ? 9 : 10.5, 600)
        }
    }
}
