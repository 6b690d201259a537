import QtQuick
import Zivazivu.Theme
import Zivazivu.Widgets

// The timeline icon over a title, an optional hint and an optional action.
Column {
    id: root

    property string title: ""
    property string hint: ""
    property string actionLabel: ""
    property var colors: ({})

    signal action

    topPadding: 16
    bottomPadding: 16
    spacing: 6

    Text {
        anchors.horizontalCenter: parent.horizontalCenter
        text: Glyphs.ganttChart
        textFormat: Text.PlainText
        font.family: Glyphs.family
        font.pixelSize: 28
        color: root.colors.muted ?? MTokens.textTertiary
    }

    Text {
        width: root.width
        horizontalAlignment: Text.AlignHCenter
        text: root.title
        textFormat: Text.PlainText
        wrapMode: Text.WordWrap
        font: MText.adjust(MText.body, 14, 600)
        color: root.colors.text ?? MTokens.textPrimary
    }

    Text {
        width: root.width
        visible: root.hint !== ""
        horizontalAlignment: Text.AlignHCenter
        text: root.hint
        textFormat: Text.PlainText
        wrapMode: Text.WordWrap
        font: MText.adjust(MText.body, 12.5, 400)
        color: root.colors.secondary ?? MTokens.textSecondary
    }

    AppButton {
        anchors.horizontalCenter: parent.horizontalCenter
        visible: root.actionLabel !== ""
        flat: true
        text: root.actionLabel
        onClicked: root.action()
    }
}
