pragma ComponentBehavior: Bound

import QtQuick
import Zivazivu.Features.Conditions
import Zivazivu.L10n
import Zivazivu.Theme
import Zivazivu.Widgets

// The chips with which an editor attaches what it saves to conditions. The
// editor owns the chosen ids and takes each new set from `selectionChanged`;
// without conditions to offer the field takes no space.
Item {
    id: root

    property var selectedIds: []
    // ConditionEntry values; none offers the person's active conditions.
    property var options: []
    property bool compact: true

    signal selectionChanged(var ids)

    implicitHeight: picker.chips.length > 0 ? (root.compact ? inline.implicitHeight : card.implicitHeight) : 0
    visible: picker.chips.length > 0

    ConditionPickerState {
        id: picker

        selected: root.selectedIds
        options: root.options
    }

    Component {
        id: chipsFlow

        Flow {
            spacing: 6

            Repeater {
                model: picker.chips

                ConditionChip {
                    required property var modelData

                    chip: modelData
                    enabled: root.enabled
                    onClicked: root.selectionChanged(picker.toggled(modelData.id))
                }
            }
        }
    }

    Column {
        id: inline

        width: root.width
        visible: root.compact
        spacing: 6

        Text {
            text: L10n.t.cdPickerLabel
            textFormat: Text.PlainText
            color: MTokens.textSecondary
            font: MText.small
        }

        Loader {
            width: inline.width
            active: root.compact
            sourceComponent: chipsFlow
        }
    }

    MCard {
        id: card

        width: root.width
        visible: !root.compact
        implicitHeight: cardColumn.implicitHeight + 32

        Column {
            id: cardColumn

            width: parent.width
            spacing: 8

            Row {
                spacing: 6

                Text {
                    text: L10n.t.cdPickerLabel
                    textFormat: Text.PlainText
                    color: MTokens.textPrimary
                    font: MText.adjust(MText.body, 14, 600)
                }

                Text {
                    text: L10n.t.cdOptional
                    textFormat: Text.PlainText
                    color: MTokens.textTertiary
                    font: MText.small
                }
            }

            Text {
                width: parent.width
                text: L10n.t.cdPickerHint
                textFormat: Text.PlainText
                wrapMode: Text.WordWrap
                color: MTokens.textTertiary
                font: MText.small
            }

            Loader {
                width: parent.width
                active: !root.compact
                sourceComponent: chipsFlow
            }
        }
    }
}
