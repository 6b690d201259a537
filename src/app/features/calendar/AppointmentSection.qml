import QtQuick
import Zivazivu.Theme

// A titled part of the appointment screen.
Column {
    id: root

    required property string title
    default property alias content: holder.data

    spacing: 8

    Text {
        text: root.title
        textFormat: Text.PlainText
        font: MText.adjust(MText.body, 13, 600)
        color: MTokens.textSecondary
    }

    Item {
        id: holder

        width: root.width
        height: childrenRect.height
    }
}
