pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import Zivazivu.Widgets

// One wheel of the kit's pickers. Besides a drag, the arrow keys and each
// notch of a mouse wheel over it turn it by one entry (round its ends when it
// wraps); a touchpad's small steps add up to whole entries.
Tumbler {
    id: root

    function turn(by: int): void {
        if (root.count === 0)
            return;
        const to = root.currentIndex + by;
        root.currentIndex = root.wrap ? ((to % root.count) + root.count) % root.count : Math.max(0, Math.min(root.count - 1, to));
    }

    activeFocusOnTab: true
    Keys.onUpPressed: root.turn(-1)
    Keys.onDownPressed: root.turn(1)

    // An item's own wheel handling, not a pointer handler: a wheel handed on
    // by the window's popup relay reaches it too. It takes no buttons, so
    // presses and drags go to the wheel.
    MouseArea {
        id: notches

        // Eighths of a degree turned but not yet a whole notch.
        property real pending: 0

        anchors.fill: parent
        acceptedButtons: Qt.NoButton
        onWheel: event => {
            const delta = event.angleDelta.y !== 0 ? event.angleDelta.y : event.angleDelta.x;
            // A turn back drops what was gathered the other way.
            if (notches.pending * delta < 0)
                notches.pending = 0;
            notches.pending += delta;
            const whole = Math.trunc(notches.pending / 120);
            notches.pending -= whole * 120;
            // Away from the user is up the list.
            if (whole !== 0)
                root.turn(-whole);
        }
    }

    FocusRing {
        control: root
    }
}
