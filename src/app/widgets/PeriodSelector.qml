import QtQuick
import Zivazivu.L10n
import Zivazivu.Widgets

// Three segments for today, 7 days and 30 days; the current one is filled.
// A tap reports its period, also when it is already the current one.
Row {
    id: root

    property int period: HealthPeriod.Week
    property string todayLabel: L10n.t.hdToday
    property string weekLabel: L10n.t.hdPeriod7
    property string monthLabel: L10n.t.hdPeriod30

    signal changed(int period)

    spacing: 6

    PeriodSegment {
        label: root.todayLabel
        current: root.period === HealthPeriod.Today
        onTapped: root.changed(HealthPeriod.Today)
    }

    PeriodSegment {
        label: root.weekLabel
        current: root.period === HealthPeriod.Week
        onTapped: root.changed(HealthPeriod.Week)
    }

    PeriodSegment {
        label: root.monthLabel
        current: root.period === HealthPeriod.Month
        onTapped: root.changed(HealthPeriod.Month)
    }
}
