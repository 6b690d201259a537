// The time and reading texts of the shared elements in the current language.
#pragma once

#include <QDateTime>
#include <QString>

namespace zivazivu {

// "azi 08:05", "ieri 21:05" or "13 dec., 21:05" as seen at `now`.
QString fmtWhen(const QDateTime& time, const QDateTime& now);

// "acum 5 min", "acum 2 h", "ieri", a weekday or the day and month ("13 dec.") for a past time.
QString relativeRo(const QDateTime& time, const QDateTime& now);

// "azi", "mâine", a weekday or the day and month for a day.
QString dayLabelRo(const QDateTime& day, const QDateTime& now);

// The blood-pressure class of a reading (whole mmHg).
QString bpClass(int systolic, int diastolic);

} // namespace zivazivu
