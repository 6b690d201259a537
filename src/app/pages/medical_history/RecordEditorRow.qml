import QtQuick
import Zivazivu.Theme
import Zivazivu.Widgets

// A row of the record page that opens one editor.
MCard {
    id: root

    property string icon: ""
    property color tint: MTokens.accent
    property string title: ""
    property string subtitle: ""

    Accessible.role: Accessible.Button
    Accessible.name: root.title
    actionable: true
    radius: 18
    padding: 14

    Row {
        width: parent.width
        spacing: 12

        MIconBadge {
            icon: root.icon
            color: root.tint
            size: 40
        }

        Column {
            width: parent.width - 40 - 12 - chevron.width - 12
            anchors.verticalCenter: parent.verticalCenter
            spacing: 2

            Text {
                width: parent.width
                text: root.title
                textFormat: Text.PlainText
                elide: Text.ElideRight
                font.pixelSize: 15
                font.weight: Font.DemiBold
                color: MTokens.textPrimary
            }

            Text {
                visible: root.subtitle !== ""
                width: parent.width
                text: root.subtitle
                textFormat: Text.PlainText
                elide: Text.ElideRight
                font.pixelSize: 13
                color: MTokens.textSecondary
            }
        }

        Text {
            id: chevron

            anchors.verticalCenter: parent.verticalCenter
            text: Glyphs.chevronRight
            textFormat: Text.PlainText
            font.family: Glyphs.family
            font.pixelSize: 18
            color: MTokens.textTertiary
        }
    }
}
