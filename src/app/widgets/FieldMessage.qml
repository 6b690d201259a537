import QtQuick
import Zivazivu.Theme

// What is wrong with the field above, in red; takes no room while the field
// is right. Read out as an alert when it appears.
Text {
    id: root

    visible: root.text !== ""
    textFormat: Text.PlainText
    wrapMode: Text.Wrap
    color: KitPalette.dangerStrong
    font: MText.adjust(MText.small, 12, 500)
    Accessible.role: Accessible.AlertMessage
    Accessible.name: root.text
}
