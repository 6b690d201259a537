pragma ComponentBehavior: Bound

import QtQuick
import Zivazivu.Features.MedicalHistory
import Zivazivu.L10n

// The record's lab results as reports, newest first; a card opens its
// report (`openReport` with the report and the tapped group, -1 for the
// banner); `add` asks for the hand entry.
RecordSection {
    id: root

    property var snapshot: null
    // The page's view, when the section scrolls in one.
    property Flickable view: null

    signal add
    signal openReport(var report, int group)

    readonly property int columns: root.width >= 760 ? 2 : 1
    readonly property real cardWidth: (root.width - (root.columns - 1) * 14) / root.columns

    // Whether a card lies within a screen of the view. A long record's cards
    // run to many screens, and every frame draws them all, also where the
    // view clips them away: the farther ones are drawn transparent (they
    // keep their places and their keyboard focus).
    function nearView(card: Item): bool {
        if (!root.view)
            return true;
        const top = cards.mapToItem(root.view.contentItem, 0, card.y).y - root.view.contentY;
        return top + card.height > -root.view.height && top < 2 * root.view.height;
    }

    title: L10n.t.rsAnalize
    count: labs.cards.count > 0 ? labs.cards.count : undefined
    actionLabel: L10n.t.lsAdaugaBuletin
    actionable: labs.hasLabs
    onAction: root.add()

    LabsSectionView {
        id: labs

        snapshot: root.snapshot
    }

    Column {
        width: root.width

        RecordEmpty {
            width: root.width
            visible: !labs.hasLabs
            text: L10n.t.lsNuExistaAnalizeInregistrate
            actionLabel: L10n.t.lsAdaugaBuletin
            actionable: true
            onAction: root.add()
        }

        Flow {
            id: cards

            width: root.width
            visible: labs.hasLabs
            spacing: 14

            Repeater {
                model: labs.cards

                LabReportSlot {
                    id: slot

                    required property int index

                    width: root.cardWidth
                    opacity: root.nearView(slot) ? 1 : 0
                    onOpened: group => root.openReport(labs.reportAt(slot.index), group)
                }
            }
        }
    }
}
