import QtQuick
import QtQuick.Layouts
import Zivazivu.Theme

// One name and value row of a card, with an optional hairline above it.
Item {
    id: root

    property string name: ""
    property string value: ""
    property string icon: ""
    property color iconColor: MTokens.textTertiary
    property int iconSize: 16
    property bool topDivider: false

    implicitWidth: 320
    implicitHeight: row.implicitHeight + 14

    Rectangle {
        visible: root.topDivider
        width: parent.width
        height: 1
        color: MTokens.hairline
    }

    RowLayout {
        id: row

        anchors.left: parent.left
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        spacing: 8

        Text {
            visible: root.icon !== ""
            text: root.icon
            textFormat: Text.PlainText
            color: root.iconColor
            font.family: Glyphs.family
            font.pixelSize: root.iconSize
        }

        Text {
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignLeft
            text: root.name
            color: MTokens.textPrimary
            font: MText.body
            elide: Text.ElideRight
            textFormat: Text.PlainText
        }

        Text {
            text: root.value
            color: MTokens.textSecondary
            font: MText.caption
            textFormat: Text.PlainText
        }
    }
}
