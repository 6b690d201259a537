// The caller's calendar day: intakes count as today's by the client's own
// offset from UTC, since the stored times are UTC.
#pragma once

#include "http/http_message.h"

#include <boost/json/value.hpp>

#include <QtGlobal>

namespace zivazivu::standin {

// "tz_offset_min" of the query, else the stand-in's own offset.
qint64 callerOffsetMinutes(const http::Request& request);
// A UTC server time that falls on the caller's today.
bool isToday(const boost::json::value& takenAt, qint64 offsetMinutes);

} // namespace zivazivu::standin
