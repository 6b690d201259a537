// Which relative words a time gets. The rules live here; the words come from
// the message catalogue, and dates and weekdays are already formatted.
#pragma once

#include <QDateTime>
#include <QString>

namespace zivazivu {

// A past time as seen at `now`.
struct RelativeLabel {
    enum class Kind { JustNow, Minutes, Hours, Yesterday, Weekday, Date };
    Kind kind;
    qint64 amount = 0; // minutes or hours
    QString text = {}; // the weekday name or the day and month

    bool operator==(const RelativeLabel&) const = default;
};
RelativeLabel relativeLabel(const QDateTime& time, const QDateTime& now, const QString& localeTag);

// A day seen from `now`: today, tomorrow, the weekday within six calendar days
// ahead (and for past days), else the day and month.
struct DayLabel {
    enum class Kind { Today, Tomorrow, Weekday, Date };
    Kind kind;
    QString text = {};

    bool operator==(const DayLabel&) const = default;
};
DayLabel dayLabel(const QDateTime& day, const QDateTime& now, const QString& localeTag);

// A short time stamp: today or yesterday with "HH:mm", else the day, month
// and clock. Days and months are written in the language's own pattern.
struct WhenStamp {
    enum class Kind { Today, Yesterday, Other };
    Kind kind;
    QString text = {};

    bool operator==(const WhenStamp&) const = default;
};
WhenStamp whenStamp(const QDateTime& time, const QDateTime& now, const QString& localeTag);

} // namespace zivazivu
