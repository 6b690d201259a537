// The instants of many date-times at once. Converting a local date-time asks
// the C library for the zone's rules, the largest cost of sorting a long
// list; in wall-clock order, neighbours within a week with the same daylight
// flag share one offset from UTC, so only the ends of such a run need it.
#pragma once

#include <QDateTime>

#include <vector>

namespace zivazivu {

// QDateTime::toMSecsSinceEpoch of each date-time, in the same order.
std::vector<qint64> instantsOf(const std::vector<QDateTime>& times);

} // namespace zivazivu
