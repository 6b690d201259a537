// Moving the dates of the demo data by whole local days, so that a seed
// written around one day reads as if written around another.
#pragma once

#include <boost/json.hpp>

#include <QDate>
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

} // namespace zivazivu::standin
