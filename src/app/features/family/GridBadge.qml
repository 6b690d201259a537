import QtQuick
import Zivazivu.L10n

// One badge of the chooser's grid: brighter when selected or under the
// pointer; a tap selects it, a tap on the selected one continues.
ProfileBadge {
    id: badge

    property var entry: ({ "person": null, "index": 0, "chooser": null, "grid": null })
    readonly property var chooser: badge.entry.chooser
    readonly property bool selected: badge.chooser !== null && badge.entry.index === badge.chooser.selectedIndex
    property real target: badge.selected ? 1 : hover.hovered ? 0.6 : 0.2

    person: badge.entry.person
    cardWidth: badge.entry.grid ? badge.entry.grid.badgeWidth : 240
    cardHeight: 1.26 * badge.cardWidth
    emphasis: badge.target
    opacity: 0.62 + 0.38 * badge.emphasis
    scale: 0.92 + 0.08 * badge.emphasis
    Accessible.role: Accessible.Button
    Accessible.name: badge.placeholder ? "" : badge.selected ? L10n.t.fpBadgeActiveSemantics(badge.person.firstName)
                                    : L10n.t.fpBadgeSemantics(badge.person.firstName, badge.person.relationLabel)

    Behavior on emphasis {
        NumberAnimation { duration: 280; easing.type: Easing.OutCubic }
    }

    HoverHandler {
        id: hover

        cursorShape: Qt.PointingHandCursor
    }

    TapHandler {
        onTapped: {
            if (badge.chooser === null)
                return;
            if (badge.selected)
                badge.chooser.continueWith(-1);
            else
                badge.chooser.selectedIndex = badge.entry.index;
        }
    }
}
