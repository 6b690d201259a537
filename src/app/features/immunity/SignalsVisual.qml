pragma ComponentBehavior: Bound

import QtQuick
import Zivazivu.Features.Immunity

// The watch signals in tiles: four a row from 640 px, else two.
Flow {
    id: root

    required property var readings
    required property color layerColor
    readonly property int columns: ImmunityLayout.signalColumns(root.width)

    spacing: 10

    Repeater {
        model: root.readings

        SignalTile {
            required property var modelData

            width: (root.width - (10 * root.columns - 10)) / root.columns
            reading: modelData
            layerColor: root.layerColor
        }
    }
}
