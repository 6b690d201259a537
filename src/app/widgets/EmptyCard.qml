import QtQuick
import QtQuick.Layouts
import Zivazivu.Theme
import Zivazivu.Widgets

// The empty-state card: an icon badge and a message.
Item {
    id: root

    property string icon: Glyphs.inbox
    property color color: MTokens.accent
    property string message: ""

    implicitWidth: 320
    implicitHeight: Math.max(40, messageText.implicitHeight) + 32

    MCard {
        anchors.fill: parent

        RowLayout {
            width: parent.width
            spacing: 12

            MIconBadge {
                icon: root.icon
                color: root.color
                size: 40
            }

            Text {
                id: messageText

                Layout.fillWidth: true

                horizontalAlignment: Text.AlignLeft
                text: root.message
                textFormat: Text.PlainText
                color: MTokens.textSecondary
                font: MText.caption
                wrapMode: Text.WordWrap
            }
        }
    }
}
