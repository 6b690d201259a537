/*
 * Reads the calendar date of a record and, from a sibling field, how exact that date is; the
 * precision then picks the skeleton the date is written with. The date and its precision are read
 * independently of each other.
 */
#include "models/record_date.h"

#include "models/iso_date_time.h"

namespace zivazivu {

using namespace Qt::StringLiterals;

QString precisionSkeleton(DatePrecision precision, const QString& day) {
    switch (precision) {
    case DatePrecision::Year:
        return u"y"_s;
    case DatePrecision::Month:
        return u"yMMM"_s;
    case DatePrecision::Day:
        break;
    }
    return day;
}

} // namespace zivazivu

namespace zivazivu::json {

DatePrecision datePrecision(const Object& object, std::string_view key) {
    const std::optional<QString> given = text(object, std::string(key) + "_precision");
    if (given == u"year"_s)
        return DatePrecision::Year;
    if (given == u"month"_s)
        return DatePrecision::Month;
    // A precision word other than these two counts as a whole day, like a missing one.
    return DatePrecision::Day;
}

std::optional<QDateTime> recordDate(const Object& object, std::string_view key) {
    const std::optional<QString> value = text(object, key);
    if (!value || value->isEmpty())
        return std::nullopt;
    // "2024-03-05T23:30:00Z" is cut to "2024-03-05" before parsing, so its zone has no say in the
    // day.
    const std::optional<IsoDateTime> parsed = zivazivu::parseIsoDateTime(value->left(10));
    if (!parsed)
        return std::nullopt;
    return QDateTime(parsed->date, QTime(0, 0), Qt::LocalTime);
}

} // namespace zivazivu::json
