/*
 * Carries editor values both ways: QVariant input is parsed into optionals, and these are written
 * out again as form text or as JSON. Input that is blank or does not parse becomes none instead of
 * an error, so a caller can't tell a typing mistake from an empty field.
 */
#include "features/medical_history/record_form_values.h"

namespace zivazivu::record_values {

std::optional<QString> textOrNone(const QVariant& value) {
    const QString text = value.toString().trimmed();
    if (text.isEmpty())
        return std::nullopt;
    return text;
}

std::optional<qint64> wholeOrNone(const QVariant& value) {
    bool ok = false;
    // The ok flag keeps a typed "0" apart from a failed parse, which also yields 0.
    const qint64 number = value.toString().trimmed().toLongLong(&ok);
    if (!ok)
        return std::nullopt;
    return number;
}

std::optional<QDate> dayOrNone(const QVariant& value) {
    const QDate day = QDate::fromString(value.toString(), Qt::ISODate);
    if (!day.isValid())
        return std::nullopt;
    return day;
}

QString dayText(const std::optional<QDate>& day) {
    return day ? day->toString(QStringLiteral("yyyy-MM-dd")) : QString();
}

QString numberText(const std::optional<qint64>& number) {
    return number ? QString::number(*number) : QString();
}

boost::json::value wire(const std::optional<QString>& text) {
    if (!text)
        return nullptr;
    return boost::json::string(text->toStdString());
}

boost::json::value wire(const std::optional<qint64>& number) {
    if (!number)
        return nullptr;
    return *number;
}

boost::json::value wire(const std::optional<QDate>& day) {
    if (!day)
        return nullptr;
    // Goes through dayText() so that the form and the wire share one date format.
    return boost::json::string(dayText(day).toStdString());
}

} // namespace zivazivu::record_values
