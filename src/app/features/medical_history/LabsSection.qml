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
    count: view.reports.length > 0 ? view.reports.length : undefined
    actionLabel: L10n.t.lsAdaugaBuletin
    actionable: view.hasLabs
    onAction: root.add()

    LabsSectionView {
        id: view

        snapshot: root.snapshot
    }

    Column {
        width: root.width

        RecordEmpty {
            width: root.width
            visible: !view.hasLabs
            text: L10n.t.lsNuExistaAnalizeInregistrate
            actionLabel: L10n.t.lsAdaugaBuletin
            actionable: true
            onAction: root.add()
        }

        Flow {
            width: root.width
            visible: view.hasLabs
            spacing: 14

            Repeater {
                model: view.reports

                LabReportCard {
                    id: card

                    required property var modelData
                    required property int index

                    width: root.cardWidth
                    card: card.modelData
                    onOpened: group => root.openReport(view.reportAt(card.index), group)
                }
            }
        }
    }
}
