import QtQuick
import QtQuick.Controls

// The application's dialog. Its title can be a server's or a person's text
// (a cited source, an application's name), which the style's own header
// would read as markup: the same header, drawn as plain text.
Dialog {
    id: root

    header: Label {
        text: root.title
        textFormat: Text.PlainText
        visible: root.title !== ""
        elide: Label.ElideRight
        font.bold: true
        padding: 6
        background: Rectangle {
            x: 1
            y: 1
            width: parent.width - 2
            height: parent.height - 1
            color: root.palette.window
            radius: 2
        }
    }
}
