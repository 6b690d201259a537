import QtQuick
import Zivazivu.Theme
import Zivazivu.Widgets

// The empty state of an editor: an icon badge, a title, a body and a button.
MCard {
    id: root

    property string icon: ""
    property string title: ""
    property string bodyText: ""
    property string actionLabel: ""
    property bool actionable: false

    signal action

    radius: 20
    padding: 20
    implicitWidth: 320

    Column {
        width: parent.width
        spacing: 0

        MIconBadge {
            anchors.horizontalCenter: parent.horizontalCenter
            icon: root.icon
            color: MTokens.accent
            size: 56
        }

        Item {
            width: 1
            height: 14
        }

        Text {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: root.title
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font.pixelSize: 14
            font.weight: Font.Bold
            font.letterSpacing: -0.1
            color: MTokens.textPrimary
        }

        Item {
            width: 1
            height: 6
        }

        Text {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: root.bodyText
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font.pixelSize: 14
            lineHeight: 1.4
            color: MTokens.textSecondary
        }

        Item {
            width: 1
            height: 14
        }

        RecordPrimaryButton {
            anchors.horizontalCenter: parent.horizontalCenter
            label: root.actionLabel
            actionable: root.actionable
            onClicked: root.action()
        }
    }
}
