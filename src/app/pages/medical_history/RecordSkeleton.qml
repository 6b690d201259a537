pragma ComponentBehavior: Bound

import QtQuick
import Zivazivu.Features.MedicalHistory
import Zivazivu.Widgets

// Where the record's first sections will stand, until it has loaded.
Column {
    id: root

    spacing: 26

    Repeater {
        model: [150, 90, 120, 90]

        RecordCard {
            id: card

            required property int modelData

            width: root.width
            height: card.modelData + 32
            padding: 16

            MSkeleton {
                width: 220
                height: 14
                radius: 12
            }
        }
    }
}
