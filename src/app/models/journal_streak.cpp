/*
 * Reads the streak from JSON, turning its day texts into dates that can be looked up in a set. A
 * missing required member or a malformed day throws.
 */
#include "models/journal_streak.h"

#include "models/json_typed_fields.h"

namespace zivazivu {

namespace {

// Year, month and day joined by "-", each a decimal integer.
QDate dayOf(const QString& text) {
    // Parts after the third are ignored, and a leading minus fails because it makes the first part
    // empty.
    const QStringList parts = text.split(u'-');
    bool ok[3] = {false, false, false};
    const auto part = [&](int i) { return parts.size() >= 3 ? parts[i].toInt(&ok[i]) : 0; };
    const int year = part(0);
    const int month = part(1);
    const int day = part(2);
    // With fewer than three parts the flags stay false, so that case fails here too.
    if (!ok[0] || !ok[1] || !ok[2])
        throw FormatFailure(QStringLiteral("not a day: %1").arg(text).toStdString());
    // Out-of-range parts carry over, as a calendar does (February 30 is March 2).
    return QDate(year, 1, 1).addMonths(month - 1).addDays(day - 1);
}

} // namespace

JournalStreak JournalStreak::fromJson(const boost::json::object& map) {
    JournalStreak streak;
    streak.current = json::integer(map, "current");
    streak.loggedToday = json::requiredBool(map, "logged_today");
    streak.todayCount = json::integer(map, "today_count");
    streak.today = dayOf(json::string(map, "today"));
    if (const boost::json::array* days = json::optionalArray(map, "days")) {
        // Elements that are not strings are skipped, but a string that is no day fails the whole
        // read; repeated days collapse in the set.
        for (const boost::json::value& day : *days) {
            if (day.is_string())
                streak.days.insert(dayOf(json::fromUtf8(day.get_string())));
        }
    }
    return streak;
}

} // namespace zivazivu
