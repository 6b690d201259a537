import QtQuick
import Zivazivu.Theme

// The rounded status label of a grant: its colour on a 12% tint of it.
Rectangle {
    id: root

    required property string label
    required property color tone

    implicitWidth: chipText.implicitWidth + 20
    implicitHeight: chipText.implicitHeight + 8
    radius: root.implicitHeight / 2
    color: MTokens.at(root.tone, 0.12)

    Text {
        id: chipText

        anchors.centerIn: parent
        text: root.label
        textFormat: Text.PlainText
        color: root.tone
        font: MText.adjust(MText.small, 12, 600)
    }
}
