import QtQuick
import Zivazivu.Features.Wellbeing

// A page with the wellbeing card near its lower start corner, under the host
// the family gate puts above the shell; mirrored from the window's content
// down, as the application mirrors it, so that the popups follow.
Item {
    id: root

    property bool rtl: false

    width: 1200
    height: 800

    Binding {
        target: root.Window.contentItem
        when: root.Window.contentItem !== null
        property: "LayoutMirroring.enabled"
        value: root.rtl
    }

    Binding {
        target: root.Window.contentItem
        when: root.Window.contentItem !== null
        property: "LayoutMirroring.childrenInherit"
        value: true
    }

    TodayMoods {
        id: moods
    }

    Item {
        id: page

        anchors.fill: parent
    }

    WellbeingCard {
        objectName: "wellbeingCard"
        x: 40
        y: 600
        width: 360
        today: moods
    }

    WellbeingHost {
        anchors.fill: parent
        backdrop: page
    }
}
