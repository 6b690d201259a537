import QtQuick
import Zivazivu.Features.Vitals
import Zivazivu.Widgets

// The chart of a series for the period: dots over the day for today, day
// columns for 7 or 30 days.
Item {
    id: root

    property var points: []
    property date from
    property int period: HealthPeriod.Week
    property color color
    property color gridColor
    property real minSpan: 10
    property int digits: 0

    implicitHeight: 110

    DotsChartPainter {
        anchors.fill: parent
        visible: root.period === HealthPeriod.Today
        points: root.points
        from: root.from
        color: root.color
        gridColor: root.gridColor
        minSpan: root.minSpan
        digits: root.digits
    }

    DayColumnsChartPainter {
        anchors.fill: parent
        visible: root.period !== HealthPeriod.Today
        days: root.period === HealthPeriod.Month ? 30 : 7
        points: root.points
        from: root.from
        color: root.color
        gridColor: root.gridColor
        minSpan: root.minSpan
        digits: root.digits
    }
}
