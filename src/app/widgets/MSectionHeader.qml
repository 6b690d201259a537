import QtQuick
import QtQuick.Layouts
import Zivazivu.Theme
import Zivazivu.Widgets

// A section's title row with an optional accent action at its end.
Item {
    id: root

    property string title: ""
    property string actionLabel: ""

    signal action

    implicitWidth: 320
    implicitHeight: row.implicitHeight + 12

    RowLayout {
        id: row

        anchors.left: parent.left
        anchors.right: parent.right
        anchors.leftMargin: 4
        anchors.rightMargin: 4

        Text {
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignLeft
            text: root.title
            textFormat: Text.PlainText
            color: MTokens.textPrimary
            font: MText.headline
            elide: Text.ElideRight
        }

        PressScale {
            visible: root.actionLabel !== ""
            implicitWidth: actionText.implicitWidth + 12
            implicitHeight: actionText.implicitHeight + 8
            onTapped: root.action()

            Text {
                id: actionText

                anchors.centerIn: parent
                text: root.actionLabel
                textFormat: Text.PlainText
                color: MTokens.accent
                font: MText.adjust(MText.caption, 0, 600)
            }
        }
    }
}
