pragma ComponentBehavior: Bound

import QtQuick
import Zivazivu.Features.MedicalHistory
import Zivazivu.L10n
import Zivazivu.Widgets

// The six newest documents of the record as folder cards.
ListSectionFrame {
    id: root

    property var snapshot: null

    signal open

    title: L10n.t.commonDocuments
    actionLabel: L10n.t.ssVeziToate
    model: DocumentsSectionModel {
        snapshot: root.snapshot
    }
    onAction: root.open()

    FolderCardGrid {
        id: grid

        visible: root.hasEntries
        width: root.width
        spacing: 16

        Repeater {
            model: root.model.rows

            delegate: FolderCard {
                id: card

                required property string heading
                required property string detailText
                required property string filesText
                required property string addedText

                width: grid.cardWidth
                palette: FolderPalette.Violet
                title: card.heading
                subtitle: card.detailText
                count: card.filesText
                detail: card.addedText
                onTapped: root.open()
                onArrowTapped: root.open()
            }
        }
    }
}
