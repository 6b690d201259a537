pragma ComponentBehavior: Bound

import QtQuick
import Zivazivu.Features.HomeLayout
import Zivazivu.Theme

// A week of steps: one track per day, filled to its share of the goal or of
// the best day; a day that reached the goal in cyan.
Row {
    id: root

    // stepBars: {fraction, reached} per day.
    required property var bars
    property real barHeight: 30

    height: root.barHeight
    spacing: 4

    Repeater {
        model: root.bars

        Rectangle {
            id: track

            required property var modelData

            width: root.bars.length > 0 ? (root.width - root.spacing * (root.bars.length - 1)) / root.bars.length : 0
            height: root.barHeight
            radius: 4
            color: MTokens.at(HomePalette.ink, 0.2)

            Rectangle {
                anchors.bottom: parent.bottom
                width: parent.width
                height: parent.height * track.modelData.fraction
                radius: 4
                color: track.modelData.reached ? HomePalette.treatmentAccent : MTokens.at(HomePalette.ink, 0.5)
            }
        }
    }
}
