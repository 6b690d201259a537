import QtQuick
import Zivazivu.Theme
import Zivazivu.Features.Shell

// The page of a route whose screen is not built yet: its header alone.
Rectangle {
    id: root

    property string route: ""

    color: MTokens.background

    ShellHeader {
        id: header

        route: root.route
    }

    Column {
        anchors.centerIn: parent
        width: Math.min(parent.width - 48, 520)
        spacing: 8

        Text {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: header.title
            textFormat: Text.PlainText
            wrapMode: Text.WordWrap
            color: MTokens.textPrimary
            font: MText.adjust(MText.title, 0, 600)
        }

        Text {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            visible: header.subtitle !== ""
            text: header.subtitle
            textFormat: Text.PlainText
            wrapMode: Text.WordWrap
            color: MTokens.textSecondary
            font: MText.body
        }
    }
}
