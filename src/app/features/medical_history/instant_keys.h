// The instants of many date-times at once. Converting a local date-time asks
// the C library for the zone's rules, the largest cost of sorting a long
// list; in wall-clock order, neighbours within a week with the same daylight
// flag share one offset from UTC, so only the ends of such a run need it.
#pragma once

#include <QDateTime>

#include <vector>

namespace zivazivu {

// QDateTime::toMSecsSinceEpoch of each date-time, in the same order. A
// wall-clock reading the zone shows twice with one daylight flag (a standard
// offset given back) names no single instant, and the C library converts it
// by its previous call: such a reading gets one of its two instants.
std::vector<qint64> instantsOf(const std::vector<QDateTime>& times);

} // namespace zivazivu
