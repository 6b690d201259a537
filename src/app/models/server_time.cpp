#include "models/server_time.h"

#include "core/clock.h"
#include "models/iso_date_time.h"
#include "models/json_fields.h"

#include <QRegularExpression>

namespace zivazivu {
namespace {

bool endsInDesignator(const QString& text) {
    static const QRegularExpression designator(QStringLiteral(R"((?:[zZ]|[+-]\d{2}:?\d{2})$)"));
    return designator.match(text).hasMatch();
}

} // namespace

QDateTime parseServerTime(const QString& text) {
    QString trimmed = text.trimmed();
    if (!trimmed.contains(u'T') && !trimmed.contains(u' '))
        return parseIsoDateTimeOrFail(trimmed).designatedOrLocal().toLocalTime();
    if (!endsInDesignator(trimmed))
        trimmed += u'Z';
    return parseIsoDateTimeOrFail(trimmed).designatedOrUtc().toLocalTime();
}

std::optional<QDateTime> parseServerTimeOrNull(const boost::json::value* value) {
    if (!value || value->is_null())
        return std::nullopt;
    const QString text = json::textForm(*value).trimmed();
    if (text.isEmpty())
        return std::nullopt;
    return parseServerTime(text);
}

std::pair<QDateTime, QDateTime> localDayBounds() {
    const QDateTime start(Clock::instance().now().toLocalTime().date(), QTime(0, 0), Qt::LocalTime);
    return {start, start.addSecs(86400)};
}

QString calendarDate(const QDate& date, YearDigits year) {
    const QString yearText = year == YearDigits::Padded
                                 ? QStringLiteral("%1").arg(date.year(), 4, 10, QLatin1Char('0'))
                                 : QString::number(date.year());
    return QStringLiteral("%1-%2-%3")
        .arg(yearText)
        .arg(date.month(), 2, 10, QLatin1Char('0'))
        .arg(date.day(), 2, 10, QLatin1Char('0'));
}

QString naiveUtc(const QDateTime& time) {
    const QDateTime utc = time.toUTC();
    return calendarDate(utc.date()) + u'T' + utc.time().toString(QStringLiteral("HH:mm:ss.zzz"));
}

QString utcInstant(const QDateTime& time) {
    return naiveUtc(time) + u'Z';
}

int tzOffsetMinutes() {
    return Clock::instance().now().toLocalTime().offsetFromUtc() / 60;
}

} // namespace zivazivu
