pragma ComponentBehavior: Bound

import QtQuick
import Zivazivu.Features.Family
import Zivazivu.Theme
import Zivazivu.L10n
import Zivazivu.Widgets

// The people on a perspective carousel: the centred card faces the user,
// its neighbours turn away; drags and flings bring another to the centre
// and a tap goes on with the centred one.
Item {
    id: root

    property var people: []
    property int initialIndex: 0
    property real cardWidth: 240
    property real cardHeight: 302.4
    property real enter: 0
    property alias motion: motion
    property real bob

    signal centred(int index)
    signal selected(int index)

    implicitHeight: root.cardHeight + 86
    Accessible.name: L10n.t.fpCarouselSemantics

    BadgeCarouselState {
        id: motion

        count: root.people.length
        spacing: 0.66 * root.cardWidth
        initialIndex: root.initialIndex
        onCentredChanged: (index) => root.centred(index)
        onSweepRequested: motion.sweepFinished()
        onTapped: root.selected(motion.index)
        Component.onCompleted: motion.start()
    }

    SequentialAnimation on bob {
        loops: Animation.Infinite
        running: root.visible
        paused: running && !Motion.looping
        NumberAnimation { from: 0; to: 1; duration: 3600 }
    }

    // Under the pointer's area: the keyboard's way through the people.
    TapButton {
        id: keys

        anchors.fill: parent
        Accessible.name: L10n.t.fpCarouselSemantics
        onClicked: root.selected(motion.index)
        Keys.onLeftPressed: motion.animateTo(motion.index + (keys.mirrored ? 1 : -1))
        Keys.onRightPressed: motion.animateTo(motion.index + (keys.mirrored ? -1 : 1))
    }

    Repeater {
        model: root.people

        delegate: CarouselCard {
            motion: root.motion
            cardWidth: root.cardWidth
            cardHeight: root.cardHeight
            enter: root.enter
            bob: root.bob
        }
    }

    MouseArea {
        anchors.fill: parent
        onPressed: (mouse) => motion.pointerPressed(mouse.x)
        onPositionChanged: (mouse) => motion.pointerMoved(mouse.x)
        onReleased: motion.pointerReleased()
    }

    FocusRing {
        control: keys
        controlRadius: 24
    }
}
