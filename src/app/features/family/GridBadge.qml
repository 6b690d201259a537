import QtQuick
import Zivazivu.Features.Family
import Zivazivu.Widgets
import Zivazivu.L10n

// One badge of the chooser's grid: brighter when selected or under the
// pointer; a tap, Space or Enter selects it, and again continues.
ProfileBadge {
    id: badge

    required property var modelData
    required property int index
    property ProfileEntryScreenState chooserState: null
    // The pointer over the chooser, the logo's gleam and the continue's
    // progress: the selected badge leans most, gleams and is pressed.
    property point pointer: Qt.point(0, 0)
    property real logoSweep: -1
    property real enter: 0
    readonly property bool selected: badge.chooserState !== null && badge.index === badge.chooserState.selectedIndex
    property real target: badge.selected ? 1 : button.hovered ? 0.6 : 0.2

    person: badge.modelData
    cardHeight: 1.26 * badge.cardWidth
    emphasis: badge.target
    tilt: Qt.point(0.6 * badge.emphasis * badge.pointer.x, 0.6 * badge.emphasis * badge.pointer.y)
    sweep: badge.selected ? badge.logoSweep : -1
    press: badge.selected ? badge.enter : 0
    opacity: 0.62 + 0.38 * badge.emphasis
    scale: 0.92 + 0.08 * badge.emphasis
    Accessible.role: Accessible.Button
    Accessible.name: badge.placeholder ? "" : badge.selected ? L10n.t.fpBadgeActiveSemantics(badge.person.firstName)
                                    : L10n.t.fpBadgeSemantics(badge.person.firstName, badge.person.relationLabel)

    Behavior on emphasis {
        NumberAnimation { duration: 280; easing.type: Easing.OutCubic }
    }

    TapButton {
        id: button

        anchors.fill: parent
        Accessible.name: badge.Accessible.name
        onClicked: {
            if (badge.chooserState === null)
                return;
            if (badge.selected)
                badge.chooserState.continueWith(-1);
            else
                badge.chooserState.selectedIndex = badge.index;
        }
    }

    FocusRing {
        control: button
        controlRadius: 0.075 * badge.cardWidth
    }
}
