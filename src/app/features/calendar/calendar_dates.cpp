/*
 * Works out the day, week and month bounds and the grid cells that the calendar is drawn and
 * loaded by.
 */
#include "features/calendar/calendar_dates.h"

namespace zivazivu {

QDateTime startOfDay(QDate day) {
    return QDateTime(day, QTime(0, 0), Qt::LocalTime);
}

QDate weekStartOf(QDate day) {
    // Qt counts Monday as 1 and Sunday as 7, so a Sunday goes back six days.
    return day.addDays(1 - day.dayOfWeek());
}

TimeWindow weekWindow(QDate weekStart) {
    return {startOfDay(weekStart), startOfDay(weekStart.addDays(7))};
}

TimeWindow monthWindow(QDate month) {
    const QDate first(month.year(), month.month(), 1);
    const QDate lastOfNext = first.addMonths(2).addDays(-1);
    return {startOfDay(first), startOfDay(lastOfNext)};
}

std::vector<std::optional<QDate>> monthGrid(QDate month) {
    const QDate first(month.year(), month.month(), 1);
    // One empty cell per weekday before the 1st: September 2026 starts on a Tuesday, so 1 blank,
    // 30 days and 4 blanks at the end make 35.
    std::vector<std::optional<QDate>> cells(std::size_t(first.dayOfWeek() - 1));
    for (int day = 1; day <= first.daysInMonth(); ++day)
        cells.emplace_back(QDate(first.year(), first.month(), day));
    while (cells.size() % 7 != 0)
        cells.emplace_back();
    return cells;
}

qint64 calendarDaysBetween(QDate from, QDate to) {
    return from.daysTo(to);
}

QDateTime proposedStart(QDate day, const QDateTime& now) {
    if (day != now.date())
        return QDateTime(day, QTime(9, 0), Qt::LocalTime);
    // 14:00 and 14:20 both give 15:00; from 23:00 on it is midnight of the following day.
    const int next = now.time().hour() + 1;
    return next < 24 ? QDateTime(day, QTime(next, 0), Qt::LocalTime) : startOfDay(day.addDays(1));
}

} // namespace zivazivu
