import QtQuick
import QtQuick.Controls
import Zivazivu.Theme

// A labelled text field of the form; `edited` reports each change,
// `submitted` an Enter in a one-line field.
Column {
    id: root

    property string label: ""
    property string hint: ""
    property string text: ""
    property bool multiline: false

    signal edited(string text)
    // Enter in a one-line field.
    signal submitted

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

    KitTextField {
        id: field

        width: root.width
        visible: !root.multiline
        text: root.text
        placeholderText: root.hint
        inputMethodHints: Qt.ImhNone
        Accessible.name: root.label
        onTextEdited: root.edited(field.text)
        onAccepted: root.submitted()
    }

    ScrollView {
        id: scroller

        readonly property bool overflows: area.implicitHeight > scroller.height

        width: root.width
        height: Math.min(Math.max(area.implicitHeight, 40), 84)
        visible: root.multiline
        // A wheel over a note that fits turns the form around it.
        wheelEnabled: scroller.overflows

        TextArea {
            id: area

            text: root.text
            placeholderText: root.hint
            wrapMode: TextEdit.Wrap
            leftPadding: 14
            rightPadding: 14
            topPadding: 10
            bottomPadding: 10
            color: MTokens.textPrimary
            placeholderTextColor: MTokens.textTertiary
            Accessible.name: root.label
            // Tab moves on rather than typing a tab into the text.
            Keys.onTabPressed: area.nextItemInFocusChain(true).forceActiveFocus(Qt.TabFocusReason)
            Keys.onBacktabPressed: area.nextItemInFocusChain(false).forceActiveFocus(Qt.BacktabFocusReason)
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

            NoteLengthLimit {}
        }
    }
}
