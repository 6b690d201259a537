import QtQuick
import Zivazivu.Features.Family
import Zivazivu.Theme
import Zivazivu.L10n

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
        Component.onCompleted: motion.start()
    }

    SequentialAnimation on bob {
        loops: Animation.Infinite
        NumberAnimation { from: 0; to: 1; duration: 3600 }
    }

    Repeater {
        id: cards

        model: Array.from(root.people).map((person, index) => ({ "person": person, "index": index }))
        onItemAdded: (index, item) => {
            item.entry = cards.model[index];
            item.motion = motion;
            item.cardWidth = Qt.binding(() => root.cardWidth);
            item.cardHeight = Qt.binding(() => root.cardHeight);
            item.enter = Qt.binding(() => root.enter);
            item.bob = Qt.binding(() => root.bob);
        }

        delegate: CarouselCard {}
    }

    MouseArea {
        id: area

        property real lastX: 0
        property real startX: 0
        property real velocity: 0
        property double lastTime: 0
        property bool moved: false

        anchors.fill: parent
        onPressed: (mouse) => {
            area.startX = mouse.x;
            area.lastX = mouse.x;
            area.lastTime = Date.now();
            area.velocity = 0;
            area.moved = false;
        }
        onPositionChanged: (mouse) => {
            if (!area.moved && Math.abs(mouse.x - area.startX) > 6 && root.people.length > 1) {
                area.moved = true;
                motion.dragStart();
            }
            if (!area.moved)
                return;
            const now = Date.now();
            const dt = Math.max(now - area.lastTime, 1) / 1000;
            area.velocity = (mouse.x - area.lastX) / dt;
            motion.dragUpdate(mouse.x - area.lastX);
            area.lastX = mouse.x;
            area.lastTime = now;
        }
        onReleased: {
            if (area.moved)
                motion.dragEnd(area.velocity);
            else
                root.selected(motion.index);
        }
    }
}
