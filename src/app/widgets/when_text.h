// The short time stamp of the health screens in the current language.
#pragma once

#include <QDateTime>
#include <QString>

namespace zivazivu {

// "azi 08:05", "ieri 21:05" or "13 dec., 21:05" as seen at `now`.
QString fmtWhen(const QDateTime& time, const QDateTime& now);

} // namespace zivazivu
