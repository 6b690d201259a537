// The caller's calendar day: intakes count as today's by the client's own
// offset from UTC, since the stored times are UTC.
#pragma once

#include "http/http_message.h"

#include <boost/json/value.hpp>

#include <QDateTime>

namespace zivazivu::standin {

// "tz_offset_min" of the query, else the stand-in's own offset at `now`.
qint64 callerOffsetMinutes(const http::Request& request, const QDateTime& now);
// The caller's day of a UTC server time; an invalid date for what is none.
QDate callerDate(const boost::json::value& at, qint64 offsetMinutes);
// The caller's day at `now`.
QDate callerToday(qint64 offsetMinutes, const QDateTime& now);
// A UTC server time that falls on the caller's day at `now`.
bool isToday(const boost::json::value& takenAt, qint64 offsetMinutes, const QDateTime& now);

} // namespace zivazivu::standin
