import QtQuick

// The empty state of a record section: its text in a card and, when offered,
// an action without chevron.
RecordCard {
    id: root

    property string text: ""
    property string actionLabel: ""
    property bool actionable: false

    signal action

    horizontalPadding: 18
    verticalPadding: 14
    implicitWidth: 240
    implicitHeight: column.implicitHeight + 2 * root.verticalPadding

    Column {
        id: column

        width: parent.width
        spacing: 6

        RecordText {
            width: parent.width
            role: RecordText.Secondary
            text: root.text
            wrapMode: Text.Wrap
        }

        RecordAction {
            visible: root.actionable
            label: root.actionLabel
            onTapped: root.action()
        }
    }
}
