import QtQuick
import Zivazivu.Widgets

// A text field of the editor; `edited` reports each change the user makes.
KitTextField {
    id: root

    property string value: ""

    signal edited(string text)

    text: root.value
    onTextEdited: root.edited(root.text)
}
