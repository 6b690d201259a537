pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Zivazivu.Widgets
import Zivazivu.Features.Shell

// The quick actions in rows of three equal cells; each tile enters in turn.
GridLayout {
    id: root

    property var actions: []
    property bool compact: true

    signal picked(int index)

    columns: 3
    columnSpacing: 8
    rowSpacing: 8

    Repeater {
        model: root.actions

        delegate: EntranceFade {
            id: cell

            required property var modelData
            required property int index

            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.preferredWidth: 1
            implicitHeight: tile.implicitHeight
            delay: cell.index * (root.compact ? 20 : 30)

            QuickActionTile {
                id: tile

                objectName: "quickAction:" + cell.index
                width: cell.width
                height: cell.height
                label: cell.modelData.label
                asset: cell.modelData.asset
                accent: cell.modelData.color
                compact: root.compact
                onTapped: root.picked(cell.index)
            }
        }
    }
}
