import QtQuick
import Zivazivu.Features.Family
import Zivazivu.L10n

// One card of the carousel, posed by its distance from the centre: shifted,
// turned about the vertical axis in perspective, scaled and faded.
ProfileBadge {
    id: card

    required property var modelData
    required property int index
    property BadgeCarouselState motion: null
    property real enter: 0
    property real bob: 0
    readonly property int slot: card.index
    readonly property var pose: card.motion ? card.motion.poseAt(card.slot - card.motion.offset)
                                            : { "dx": 0, "scale": 1, "opacity": 1, "rotation": 0, "focus": 1 }
    readonly property real focusAmount: card.pose.focus
    readonly property bool centred: card.motion !== null && card.slot === card.motion.index
    readonly property real lift: card.motion && card.motion.dragging ? 0 : Math.sin(2 * Math.PI * card.bob) * 6

    person: card.modelData
    emphasis: card.focusAmount * (1 + 0.4 * card.enter)
    x: parent ? (parent.width - width) / 2 : 0
    y: parent ? (parent.height - height) / 2 : 0
    z: card.motion ? card.motion.paintRank(card.slot, card.motion.offset) : 0
    opacity: card.pose.opacity
    Accessible.role: card.centred ? Accessible.Button : Accessible.StaticText
    Accessible.name: card.placeholder ? "" : card.centred ? L10n.t.fpBadgeActiveSemantics(card.person.firstName)
                                                       : L10n.t.fpBadgeSemantics(card.person.firstName, card.person.relationLabel)
    transform: Matrix4x4 {
        readonly property real s: card.pose.scale * (1 + 0.03 * card.enter * card.focusAmount)
        readonly property real c: Math.cos(card.pose.rotation)
        readonly property real n: Math.sin(card.pose.rotation)
        readonly property real cx: card.width / 2
        readonly property real cy: card.height / 2
        readonly property real ty: card.lift * card.focusAmount - 10 * card.enter * card.focusAmount

        // About the card's centre: shift, a perspective of 0.0012, the turn
        // about the vertical axis, then the scale.
        matrix: Qt.matrix4x4(1, 0, 0, cx + card.pose.dx, 0, 1, 0, cy + ty, 0, 0, 1, 0, 0, 0, 0, 1)
            .times(Qt.matrix4x4(1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0.0012, 1))
            .times(Qt.matrix4x4(c, 0, n, 0, 0, 1, 0, 0, -n, 0, c, 0, 0, 0, 0, 1))
            .times(Qt.matrix4x4(s, 0, 0, 0, 0, s, 0, 0, 0, 0, s, 0, 0, 0, 0, 1))
            .times(Qt.matrix4x4(1, 0, 0, -cx, 0, 1, 0, -cy, 0, 0, 1, 0, 0, 0, 0, 1))
    }
}
