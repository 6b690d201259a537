/*
 * Does the date arithmetic that places the timeline's window and moves it, in whole calendar days.
 */
#include "features/calendar/timeline_window.h"

#include <algorithm>
#include <cmath>

namespace zivazivu {

QDate dayOf(const QDateTime& time) {
    return time.toLocalTime().date();
}

QDate addDays(QDate day, qint64 count) {
    return day.addDays(count);
}

qint64 daysBetween(QDate a, QDate b) {
    return a.daysTo(b);
}

// Both ends are inclusive: a span ending on the window's first day still meets it.
bool TimelineWindow::overlaps(QDate first, QDate last) const {
    return !(last < from || first > to());
}

// Two weeks give 14 days reaching 4 past today, so at offset 0 the window runs from today − 9 to
// today + 4.
TimelineWindow TimelineWindow::around(QDate today, int weeks, qint64 offset) {
    const int days = 7 * weeks;
    const QDate last = addDays(today, offset + std::lround(days / 3.5));
    return {addDays(last, -(days - 1)), days};
}

size_t qHash(const TimelineWindow& window, size_t seed) {
    return qHashMulti(seed, window.from, window.days);
}

// Integer division rounds an odd half down: one week moves by 3 days.
int timelineStep(int weeks) {
    return std::max(1, 7 * weeks / 2);
}

} // namespace zivazivu
