// The date reader of allergies and vaccinations: only the calendar date of a
// value counts, so a time and zone can never move it to another day. And how
// much of a record's date its source gave: a year or a month alone is kept as
// its first day, with the precision beside it ("onset_date_precision"); the
// day sorts and filters, the precision is what is shown.
#pragma once

#include "models/json_fields.h"

#include <QDateTime>
#include <QString>

#include <optional>

namespace zivazivu {

enum class DatePrecision { Day, Month, Year };

// The skeleton a date of that precision is written with: the year alone,
// the month and the year, or `day` for a whole date.
QString precisionSkeleton(DatePrecision precision, const QString& day);

} // namespace zivazivu

namespace zivazivu::json {

// The precision of the date under `key`; a day when none is given.
DatePrecision datePrecision(const Object& object, std::string_view key);

// The first ten characters of the value's text form as an ISO-8601 date, at
// local midnight; none when absent, empty or unparsable.
std::optional<QDateTime> recordDate(const Object& object, std::string_view key);

} // namespace zivazivu::json
