pragma ComponentBehavior: Bound

import QtQuick
import Zivazivu.Features.Conditions
import Zivazivu.L10n
import Zivazivu.Theme
import Zivazivu.Widgets

// The chips with which an editor attaches what it saves to conditions. The
// editor owns the chosen ids and takes each new set from `selectionChanged`;
// without conditions to offer the field takes no space and draws nothing,
// also where its user binds `visible`: a Column does not place an item of no
// height, which would then draw over the column's first item.
Item {
    id: root

    property var selectedIds: []
    // ConditionEntry values; none offers the person's active conditions.
    property var options: []
    property bool compact: true

    signal selectionChanged(var ids)

    readonly property real inset: root.compact ? 0 : 16
    readonly property bool offered: picker.chips.length > 0

    implicitHeight: root.offered ? content.implicitHeight + 2 * root.inset : 0
    visible: root.offered

    ConditionPickerState {
        id: picker

        selected: root.selectedIds
        options: root.options
    }

    // As a card of its own the field sits on the kit's card; inside a form
    // it is bare.
    MCard {
        anchors.fill: parent
        visible: !root.compact && root.offered
    }

    Column {
        id: content

        visible: root.offered
        x: root.inset
        y: root.inset
        width: root.width - 2 * root.inset
        spacing: root.compact ? 6 : 8

        Row {
            spacing: 6

            Text {
                text: L10n.t.cdPickerLabel
                textFormat: Text.PlainText
                color: root.compact ? MTokens.textSecondary : MTokens.textPrimary
                font: root.compact ? MText.small : MText.adjust(MText.body, 14, 600)
            }

            Text {
                visible: !root.compact
                text: L10n.t.cdOptional
                textFormat: Text.PlainText
                color: MTokens.textTertiary
                font: MText.small
            }
        }

        Text {
            width: content.width
            visible: !root.compact
            text: L10n.t.cdPickerHint
            textFormat: Text.PlainText
            wrapMode: Text.WordWrap
            color: MTokens.textTertiary
            font: MText.small
        }

        Flow {
            width: content.width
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
}
