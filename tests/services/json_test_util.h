// Models read from JSON text in tests.
#pragma once

#include <boost/json.hpp>

#include <string_view>

namespace zivazivu::testing {

inline boost::json::object jsonObject(std::string_view text) {
    return boost::json::parse(text).as_object();
}

// A local time of the test zone.
inline QDateTime local(int y, int m, int d, int h = 0, int min = 0, int s = 0) {
    return QDateTime(QDate(y, m, d), QTime(h, min, s), Qt::LocalTime);
}

inline QDateTime utc(int y, int m, int d, int h = 0, int min = 0, int s = 0) {
    return QDateTime(QDate(y, m, d), QTime(h, min, s), Qt::UTC);
}

} // namespace zivazivu::testing
