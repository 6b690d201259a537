import QtQuick
import QtQuick.Controls
import Zivazivu.Theme

// A labelled text field of the form; `edited` reports each change.
Column {
    id: root

    property string label: ""
    property string hint: ""
    property string text: ""
    property bool multiline: false

    signal edited(string text)

    function focusField(): void {
        (root.multiline ? area : field).forceActiveFocus();
    }

    spacing: 6

    Text {
        text: root.label
        textFormat: Text.PlainText
        color: MTokens.textSecondary
        font: MText.adjust(MText.small, 12, 600)
    }

    TextField {
        id: field

        width: root.width
        visible: !root.multiline
        text: root.text
        placeholderText: root.hint
        color: MTokens.textPrimary
        placeholderTextColor: MTokens.textTertiary
        inputMethodHints: Qt.ImhNone
        Accessible.name: root.label
        onTextEdited: root.edited(field.text)

        background: Rectangle {
            radius: 12
            color: MTokens.surfaceMuted
            border.width: field.activeFocus ? 2 : 0
            border.color: MTokens.accent
        }
    }

    ScrollView {
        width: root.width
        height: Math.min(Math.max(area.implicitHeight, 40), 84)
        visible: root.multiline

        TextArea {
            id: area

            text: root.text
            placeholderText: root.hint
            wrapMode: TextEdit.Wrap
            color: MTokens.textPrimary
            placeholderTextColor: MTokens.textTertiary
            Accessible.name: root.label
            KeyNavigation.priority: KeyNavigation.BeforeItem
            KeyNavigation.tab: area.nextItemInFocusChain()
            onTextChanged: {
                if (area.activeFocus)
                    root.edited(area.text);
            }

            background: Rectangle {
                radius: 12
                color: MTokens.surfaceMuted
                border.width: area.activeFocus ? 2 : 0
                border.color: MTokens.accent
            }
        }
    }
}
