import QtQuick
import QtQuick.Controls

// The application's one tooltip. Its text can carry a name another account
// chose, so it is never read as markup.
ToolTip {
    id: root

    contentItem: Text {
        text: root.text
        textFormat: Text.PlainText
        font: root.font
        wrapMode: Text.Wrap
        color: root.palette.toolTipText
    }
}
