// The calendar's days and windows. Every step is calendar arithmetic on local
// dates, never a number of 24-hour spans, so daylight-saving nights change
// nothing.
#pragma once

#include <QDate>
#include <QDateTime>

#include <optional>
#include <vector>

namespace zivazivu {

struct TimeWindow {
    QDateTime start; // included
    QDateTime end;   // excluded
    bool holds(const QDateTime& at) const { return at >= start && at < end; }
};

QDateTime startOfDay(QDate day);
// The Monday of the day's week.
QDate weekStartOf(QDate day);
// From the Monday at 00:00 up to the next Monday at 00:00.
TimeWindow weekWindow(QDate weekStart);
// From the month's first day up to 00:00 of the next month's last day.
TimeWindow monthWindow(QDate month);
// The cells of a Monday-first month grid, rows of seven; empty cells hold none.
std::vector<std::optional<QDate>> monthGrid(QDate month);
// Calendar days from `from` to `to` (negative for earlier days).
qint64 calendarDaysBetween(QDate from, QDate to);
// What the day list's add button proposes: 09:00, or on today the next full hour.
QDateTime proposedStart(QDate day, const QDateTime& now);

} // namespace zivazivu
