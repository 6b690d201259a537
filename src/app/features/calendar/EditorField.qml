import QtQuick
import QtQuick.Controls
import Zivazivu.Theme

// A text field of the editor; `edited` reports each change the user makes.
TextField {
    id: root

    property string value: ""

    signal edited(string text)

    text: root.value
    color: MTokens.textPrimary
    placeholderTextColor: MTokens.textTertiary
    Accessible.name: root.placeholderText
    onTextEdited: root.edited(root.text)

    background: Rectangle {
        radius: 12
        color: MTokens.surfaceMuted
        border.width: root.activeFocus ? 2 : 0
        border.color: MTokens.accent
    }
}
