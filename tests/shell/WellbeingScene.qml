import QtQuick
import Zivazivu.Features.Wellbeing

// A page with the wellbeing card near its lower start corner, under the host
// the family gate puts above the shell.
Item {
    id: root

    property bool rtl: false

    LayoutMirroring.enabled: root.rtl
    LayoutMirroring.childrenInherit: true
    width: 1200
    height: 800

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
