pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import Zivazivu.Theme
import Zivazivu.Widgets

// A horizontal ruler dragged to a value on the step grid; each new value
// is reported through `valueMoved`. The arrow keys move it a step.
Slider {
    id: root

    property color color: MTokens.accent
    readonly property real tickGap: (root.availableWidth - 1) / Math.max(1, (root.to - root.from) / Math.max(root.stepSize, 1))

    signal valueMoved(real value)

    from: 100
    to: 230
    stepSize: 1
    snapMode: Slider.SnapAlways
    implicitHeight: 56
    onMoved: root.valueMoved(root.value)

    background: Item {
        x: root.leftPadding
        y: root.topPadding + root.availableHeight / 2 - height / 2
        width: root.availableWidth
        height: 40

        Repeater {
            model: Math.floor((root.to - root.from) / Math.max(root.stepSize, 1)) + 1

            Rectangle {
                required property int index
                readonly property bool major: (root.from + index * root.stepSize) % 10 === 0

                x: index * root.tickGap
                y: major ? 0 : 12
                width: 1
                height: major ? 28 : 16
                color: major ? MTokens.textSecondary : MTokens.hairline
            }
        }
    }

    handle: Rectangle {
        x: root.leftPadding + root.visualPosition * (root.availableWidth - width)
        y: root.topPadding + root.availableHeight / 2 - height / 2
        width: 4
        height: 44
        radius: 2
        color: root.color
    }

    FocusRing {
        control: root
        gap: 0
    }
}
