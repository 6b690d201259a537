// Times of the test: a wall-clock time in the process's zone, which the test
// launcher sets (Europe/Bucharest, to cross a change of daylight-saving
// time), and one in UTC.
#pragma once

#include <QDateTime>

namespace zivazivu::testing {

inline QDateTime local(int y, int m, int d, int h = 0, int min = 0, int s = 0) {
    return QDateTime(QDate(y, m, d), QTime(h, min, s), Qt::LocalTime);
}

inline QDateTime utc(int y, int m, int d, int h = 0, int min = 0, int s = 0) {
    return QDateTime(QDate(y, m, d), QTime(h, min, s), Qt::UTC);
}

} // namespace zivazivu::testing
