// The streak of days on which the person logged at least one note.
#pragma once

#include <boost/json.hpp>

#include <QDate>
#include <QDateTime>
#include <QSet>

namespace zivazivu {

struct JournalStreak {
    qint64 current = 0;
    bool loggedToday = false;
    qint64 todayCount = 0;
    QDate today;
    QSet<QDate> days;

    static JournalStreak fromJson(const boost::json::object& map);
    // Whether the calendar date of the given time is a logged day.
    bool isLogged(const QDateTime& time) const { return days.contains(time.date()); }
};

} // namespace zivazivu
