import QtQuick
import Zivazivu.Theme
import Zivazivu.Widgets

// One quick tile of the settings page: an icon in its colour, the title
// and a one-line summary.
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

        Text {
            width: parent.width
            horizontalAlignment: Text.AlignLeft
            text: root.subtitle
            textFormat: Text.PlainText
            elide: Text.ElideRight
            maximumLineCount: 1
            font.pixelSize: 12
            color: MTokens.textSecondary
        }
    }
}
