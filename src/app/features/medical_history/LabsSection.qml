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

    signal add
    signal openReport(var report, int group)

    readonly property int columns: root.width >= 760 ? 2 : 1
    readonly property real cardWidth: (root.width - (root.columns - 1) * 14) / root.columns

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
            width: root.width
            visible: labs.hasLabs
            spacing: 14

            Repeater {
                model: labs.cards

                LabReportSlot {
                    id: slot

                    required property int index

                    width: root.cardWidth
                    onOpened: group => root.openReport(labs.reportAt(slot.index), group)
                }
            }
        }
    }
}
