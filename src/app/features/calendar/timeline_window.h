// The day window of the symptom timeline and its arithmetic. Days are
// calendar dates: they move by calendar steps and are counted on dates, so
// a window never drifts across a daylight-saving change.
#pragma once

#include <QDate>
#include <QDateTime>
#include <QHashFunctions>

namespace zivazivu {

// The local date of the time.
QDate dayOf(const QDateTime& time);
QDate addDays(QDate day, qint64 count);
// Whole days from a to b; negative when b is earlier.
qint64 daysBetween(QDate a, QDate b);

// The zoom steps of the timeline, narrowest first.
inline constexpr int kTimelineWeeks[] = {1, 2, 4, 8, 16};

struct TimelineWindow {
    QDate from;
    int days = 14;

    QDate to() const { return addDays(from, days - 1); }
    // Whether the days from `first` to `last` meet the window.
    bool overlaps(QDate first, QDate last) const;
    // The column of the day; may lie outside 0 … days − 1.
    qint64 indexOf(QDate day) const { return daysBetween(from, day); }

    // The window of `weeks` reaching days ÷ 3.5 past today + offset.
    static TimelineWindow around(QDate today, int weeks, qint64 offset);

    friend bool operator==(const TimelineWindow&, const TimelineWindow&) = default;
};

size_t qHash(const TimelineWindow& window, size_t seed = 0);

// Days one Back or Forward press moves the window: half of it, at least 1.
int timelineStep(int weeks);

} // namespace zivazivu
