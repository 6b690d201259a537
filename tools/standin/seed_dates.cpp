#include "standin/seed_dates.h"

#include "standin/json_io.h"

#include <QDateTime>
#include <QRegularExpression>
#include <QTimeZone>

namespace zivazivu::standin {

namespace {

// Date, time of day, fraction of a second, zone.
const QRegularExpression& dateShape() {
    static const QRegularExpression shape(QStringLiteral(
        R"(^(\d{4}-\d{2}-\d{2})(?:T(\d{2}:\d{2}(?::\d{2})?)(\.\d+)?(Z|[+-]\d{2}:\d{2})?)?$)"));
    return shape;
}

QTimeZone zoneOf(const QString& designator) {
    if (designator.isEmpty() || designator == u"Z")
        return QTimeZone::utc();
    const int sign = designator.startsWith(u'-') ? -1 : 1;
    const int hours = designator.mid(1, 2).toInt();
    const int minutes = designator.mid(4, 2).toInt();
    return QTimeZone(sign * (hours * 3600 + minutes * 60));
}

// The moved text, or none when the text is no date at all.
std::optional<QString> moved(const QString& text, qint64 days) {
    const QRegularExpressionMatch match = dateShape().match(text);
    if (!match.hasMatch())
        return std::nullopt;
    const QDate date = QDate::fromString(match.captured(1), Qt::ISODate);
    if (!date.isValid())
        throw DateError("not a date");
    if (!match.hasCaptured(2))
        return date.addDays(days).toString(Qt::ISODate);
    const QString clock = match.captured(2);
    const bool seconds = clock.size() == 8;
    const QTime time =
        QTime::fromString(clock, seconds ? QStringLiteral("HH:mm:ss") : QStringLiteral("HH:mm"));
    if (!time.isValid())
        throw DateError("not a time of day");
    const QTimeZone zone = zoneOf(match.captured(4));
    // Whole local days: across a change of summer time the instant moves by
    // an hour more or less, and the local time of day stays.
    const QDateTime local =
        QDateTime(date, time, zone).toTimeZone(QTimeZone::systemTimeZone()).addDays(days);
    const QDateTime back = local.toTimeZone(zone);
    return back.date().toString(Qt::ISODate) + u'T' +
           back.time().toString(seconds ? QStringLiteral("HH:mm:ss") : QStringLiteral("HH:mm")) +
           match.captured(3) + match.captured(4);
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
            if (isBirthDate(key))
                continue;
            const QString name = QString::fromUtf8(key.data(), qsizetype(key.size()));
            moveDates(member, days, keeps, path.isEmpty() ? name : path + u'.' + name);
        }
    }
}

} // namespace zivazivu::standin
