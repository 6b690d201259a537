#include "models/iso_date_time.h"

#include "models/read_failure.h"

#include <QRegularExpression>
#include <QTimeZone>

namespace zivazivu {
namespace {

const QRegularExpression& isoPattern() {
    static const QRegularExpression pattern(
        QStringLiteral(R"(^([+-]?\d{4,6})-(\d{2})-(\d{2}))"
                       R"((?:[T ](\d{2}):(\d{2})(?::(\d{2})(?:[.,](\d+))?)?)"
                       R"( ?(?:([zZ])|([+-])(\d{2}):?(\d{2}))?)?$)"));
    return pattern;
}

QDateTime withOffset(const QDate& date, const QTime& time, int offsetSeconds) {
    return QDateTime(date, time, Qt::UTC).addSecs(-offsetSeconds);
}

} // namespace

QDateTime IsoDateTime::designatedOrLocal() const {
    if (offsetSeconds)
        return withOffset(date, time, *offsetSeconds);
    return QDateTime(date, time, Qt::LocalTime);
}

QDateTime IsoDateTime::designatedOrUtc() const {
    return withOffset(date, time, offsetSeconds.value_or(0));
}

std::optional<IsoDateTime> parseIsoDateTime(const QString& text) {
    const QRegularExpressionMatch match = isoPattern().match(text);
    if (!match.hasMatch())
        return std::nullopt;
    const auto number = [&](int group) { return match.captured(group).toInt(); };
    IsoDateTime result;
    result.date = QDate(number(1), number(2), number(3));
    if (!result.date.isValid())
        return std::nullopt;
    result.time = QTime(0, 0);
    if (match.hasCaptured(4)) {
        result.hasTime = true;
        // Fractions finer than a millisecond are cut off: the clock holds ms.
        const QString fraction = match.captured(7);
        const int ms = fraction.isEmpty() ? 0 : (fraction + QStringLiteral("00")).left(3).toInt();
        result.time = QTime(number(4), number(5), match.hasCaptured(6) ? number(6) : 0, ms);
        if (!result.time.isValid())
            return std::nullopt;
        if (match.hasCaptured(8)) {
            result.offsetSeconds = 0;
        } else if (match.hasCaptured(9)) {
            const int hours = number(10);
            const int minutes = number(11);
            if (minutes > 59)
                return std::nullopt;
            const int offset = hours * 3600 + minutes * 60;
            result.offsetSeconds = match.captured(9) == u'-' ? -offset : offset;
        }
    }
    return result;
}

IsoDateTime parseIsoDateTimeOrFail(const QString& text) {
    std::optional<IsoDateTime> parsed = parseIsoDateTime(text);
    if (!parsed)
        throw FormatFailure("Invalid date format: " + text.toStdString());
    return *parsed;
}

} // namespace zivazivu
