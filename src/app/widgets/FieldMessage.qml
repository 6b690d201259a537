import QtQuick
import Zivazivu.Theme

// What is wrong with the field above, in red; takes no room while the field
// is right, unless `reserved` keeps its line for a message that comes and
// goes while the person types, so that nothing below moves under the
// pointer. Read out as an alert when it appears.
Text {
    id: root

    property bool reserved: false

    visible: root.reserved || root.text !== ""
    textFormat: Text.PlainText
    wrapMode: Text.Wrap
    color: KitPalette.dangerStrong
    font: MText.adjust(MText.small, 12, 500)
    Accessible.role: Accessible.AlertMessage
    Accessible.name: root.text
    Accessible.ignored: root.text === ""
}
