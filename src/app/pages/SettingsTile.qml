import QtQuick
import Zivazivu.Theme
import Zivazivu.Widgets

// One quick tile of the settings page: an icon in its colour, the title
// and a summary of up to two lines.
MCard {
    id: root

    property string icon: ""
    property color tint: MTokens.accent
    property string title: ""
    property string subtitle: ""

    radius: 18
    padding: 14
    actionable: true
    Accessible.role: Accessible.Button
    Accessible.name: root.title

    Rectangle {
        anchors.left: parent.left
        width: 32
        height: 32
        radius: 10
        color: MTokens.at(root.tint, 0.12)

        Text {
            anchors.centerIn: parent
            text: root.icon
            textFormat: Text.PlainText
            font.family: Glyphs.family
            font.pixelSize: 18
            color: root.tint
        }
    }

    Column {
        anchors.bottom: parent.bottom
        width: parent.width
        spacing: 2

        Text {
            width: parent.width
            horizontalAlignment: Text.AlignLeft
            text: root.title
            textFormat: Text.PlainText
            elide: Text.ElideRight
            maximumLineCount: 1
            font.pixelSize: 15
            font.weight: Font.DemiBold
            color: MTokens.textPrimary
        }

        // Two lines of a fixed height are kept whatever the summary's script
        // and length, so that the titles of the tiles in a row stand at one
        // height.
        Text {
            width: parent.width
            height: 2 * lineHeight
            horizontalAlignment: Text.AlignLeft
            verticalAlignment: Text.AlignTop
            text: root.subtitle
            textFormat: Text.PlainText
            wrapMode: Text.WordWrap
            elide: Text.ElideRight
            maximumLineCount: 2
            lineHeightMode: Text.FixedHeight
            lineHeight: 17
            font.pixelSize: 12
            color: MTokens.textSecondary
        }
    }
}
