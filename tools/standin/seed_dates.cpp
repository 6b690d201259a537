/*
 * Shifts or caps the date texts inside a JSON value, editing it in place. Two separate walks, one
 * moving dates by days and one holding back past events, share the same steps: a pattern splits a
 * text into date, clock, fraction and zone, and the result is written back in the shape the text
 * had. Texts that do not match the pattern pass through untouched. One that matches but names no
 * real day or time throws, which the moving walk reports with its path and the capping walk
 * ignores.
 */
#include "standin/seed_dates.h"

#include "standin/json_io.h"

#include <QDateTime>
#include <QRegularExpression>
#include <QTimeZone>

namespace zivazivu::standin {

namespace {

// Date, time of day, fraction of a second, zone.
const QRegularExpression& dateShape() {
    // A fraction or zone can only follow a time of day, so "2026-12-14Z" is ordinary text, while
    // "2026-12-14T07:30" without either still matches.
    static const QRegularExpression shape(QStringLiteral(
        R"(^(\d{4}-\d{2}-\d{2})(?:T(\d{2}:\d{2}(?::\d{2})?)(\.\d+)?(Z|[+-]\d{2}:\d{2})?)?$)"));
    return shape;
}

// A text without a zone counts as UTC. The sign is read apart from the digits because "-00" as a
// number loses it: "-00:30" gives -1 * (0 * 3600 + 30 * 60) = -1800 seconds.
QTimeZone zoneOf(const QString& designator) {
    if (designator.isEmpty() || designator == u"Z")
        return QTimeZone::utc();
    const int sign = designator.startsWith(u'-') ? -1 : 1;
    const int hours = designator.mid(1, 2).toInt();
    const int minutes = designator.mid(4, 2).toInt();
    return QTimeZone(sign * (hours * 3600 + minutes * 60));
}

// An invalid time marks a plain date. Fraction and zone stay as written, the fraction with its
// dot, so that the text can be rebuilt in its own form.
struct DateText {
    QDate date;
    QTime time;
    bool seconds = false;
    QString fraction;
    QString zone;
};

// The text's parts, or none when the text is no date at all.
std::optional<DateText> parsed(const QString& text) {
    const QRegularExpressionMatch match = dateShape().match(text);
    if (!match.hasMatch())
        return std::nullopt;
    DateText parts;
    parts.date = QDate::fromString(match.captured(1), Qt::ISODate);
    if (!parts.date.isValid())
        throw DateError("not a date");
    if (match.hasCaptured(2)) {
        const QString clock = match.captured(2);
        parts.seconds = clock.size() == 8;
        parts.time = QTime::fromString(clock, parts.seconds ? QStringLiteral("HH:mm:ss")
                                                            : QStringLiteral("HH:mm"));
        if (!parts.time.isValid())
            throw DateError("not a time of day");
        parts.fraction = match.captured(3);
        parts.zone = match.captured(4);
    }
    return parts;
}

QString dateTimeText(const QDateTime& when, const DateText& form) {
    const QDateTime shown = when.toTimeZone(zoneOf(form.zone));
    return shown.date().toString(Qt::ISODate) + u'T' +
           shown.time().toString(form.seconds ? QStringLiteral("HH:mm:ss")
                                              : QStringLiteral("HH:mm")) +
           form.fraction + form.zone;
}

// The moved text, or none when the text is no date at all.
std::optional<QString> moved(const QString& text, qint64 days) {
    const std::optional<DateText> parts = parsed(text);
    if (!parts)
        return std::nullopt;
    if (!parts->time.isValid())
        return parts->date.addDays(days).toString(Qt::ISODate);
    // Whole local days: across a change of summer time the instant moves by
    // an hour more or less, and the local time of day stays.
    const QDateTime local = QDateTime(parts->date, parts->time, zoneOf(parts->zone))
                                .toTimeZone(QTimeZone::systemTimeZone())
                                .addDays(days);
    // The offset is written back unchanged even when the local one differs by then: if local time
    // goes from +02:00 to +03:00 overnight, "10:00:00+02:00" moved by one day reads
    // "09:00:00+02:00", which is again 10:00 on the local clock.
    return dateTimeText(local, *parts);
}

bool happened(std::string_view key) {
    return key == "ts" || (key.ends_with("_at") && key != "expires_at");
}

// A person is born on one day whatever day the demo runs.
bool isBirthDate(std::string_view key) {
    return key == "data_nasterii" || key == "birth_date";
}

} // namespace

void moveDates(boost::json::value& value, qint64 days, const KeepsDates& keeps,
               const QString& path) {
    if (value.is_string()) {
        const QString text = fromJson(value.as_string());
        try {
            if (const std::optional<QString> done = moved(text, days))
                value = toJson(*done);
        } catch (const DateError& error) {
            throw DateError(QStringLiteral("%1: \"%2\" is %3")
                                .arg(path, text, QLatin1String(error.what()))
                                .toStdString());
        }
    } else if (value.is_array()) {
        boost::json::array& items = value.as_array();
        for (std::size_t i = 0; i < items.size(); ++i)
            moveDates(items[i], days, keeps, path + QStringLiteral("[%1]").arg(i));
    } else if (value.is_object()) {
        boost::json::object& members = value.as_object();
        if (keeps && keeps(members))
            return;
        for (auto& [key, member] : members) {
            // The whole value under a birth date is passed over, so it is not checked either: an
            // impossible day there throws nothing.
            if (isBirthDate(key))
                continue;
            const QString name = QString::fromUtf8(key.data(), qsizetype(key.size()));
            moveDates(member, days, keeps, path.isEmpty() ? name : path + u'.' + name);
        }
    }
}

void keepPastBy(boost::json::value& value, const QDateTime& latest) {
    if (value.is_array()) {
        for (boost::json::value& item : value.as_array())
            keepPastBy(item, latest);
        return;
    }
    if (!value.is_object())
        return;
    for (auto& [key, member] : value.as_object()) {
        // Only a text directly under such a name is capped; a list or object there is walked like
        // any other member.
        if (!member.is_string() || !happened(key)) {
            keepPastBy(member, latest);
            continue;
        }
        try {
            std::optional<DateText> parts = parsed(fromJson(member.as_string()));
            if (parts && parts->time.isValid() &&
                QDateTime(parts->date, parts->time, zoneOf(parts->zone)) > latest) {
                // Whole seconds: the text shows no later instant than latest.
                if (!parts->fraction.isEmpty())
                    parts->fraction = u'.' + QString(parts->fraction.size() - 1, u'0');
                // With latest at 14:05:09.700 UTC, a time of "16:00:00.123Z" on that day becomes
                // "14:05:09.000Z", with as many digits and the same zone.
                member = toJson(dateTimeText(latest, *parts));
            }
        } catch (const DateError&) {
            // A client's text that only looks like a date is its own.
        }
    }
}

} // namespace zivazivu::standin
