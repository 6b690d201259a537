// Moving the dates of the demo data by whole local days, so that a seed
// written around one day reads as if written around another.
#pragma once

#include <boost/json.hpp>

#include <QDate>
#include <QDateTime>
#include <QString>

#include <functional>
#include <stdexcept>

namespace zivazivu::standin {

// A text shaped as a date that is none ("2026-02-30"), with where it stood.
class DateError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Whether an object and everything in it keeps its dates.
using KeepsDates = std::function<bool(const boost::json::object&)>;

// Moves every text of the value that is a date ("2026-12-14") or a
// date-time ("2026-12-14T07:30:00", with seconds' fractions, "Z" or an
// offset) by days, in the local time zone: a date-time keeps its local time
// of day and its form. Birth dates stay. Throws DateError naming the member
// path ("record.101.labs[3].measured_at") of a text shaped as a date that
// does not read.
void moveDates(boost::json::value& value, qint64 days, const KeepsDates& keeps = {},
               const QString& path = {});

// Brings back to latest every date-time of something that happened (a
// member named "…_at", "ts") that lies after it, keeping its form: a seed
// written around a day's evening, moved to a day that has not reached it,
// shows nothing measured or taken in the future. Plans ("start_time",
// "date", "expires_at") stay.
void keepPastBy(boost::json::value& value, const QDateTime& latest);

} // namespace zivazivu::standin
