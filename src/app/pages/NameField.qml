import QtQuick
import QtQuick.Controls
import Zivazivu.Theme

// One borderless name input with its caption.
Column {
    id: root

    property string label: ""
    property string hint: ""
    property string text: ""

    signal edited(string value)
    signal accepted

    function focusField(): void {
        field.forceActiveFocus();
    }

    spacing: 2

    Text {
        text: root.label
        textFormat: Text.PlainText
        font.pixelSize: 12
        color: MTokens.textTertiary
    }

    TextField {
        id: field

        width: root.width
        text: root.text
        placeholderText: root.hint
        placeholderTextColor: MTokens.textTertiary
        color: MTokens.textPrimary
        font.pixelSize: 17
        inputMethodHints: Qt.ImhNoPredictiveText
        background: null
        onTextEdited: root.edited(field.text)
        onAccepted: root.accepted()
    }
}
