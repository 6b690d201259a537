#include "models/json_reading.h"

#include <boost/json/serialize.hpp>

#include <cmath>

namespace zivazivu::json {
namespace {

[[noreturn]] void wrongKind(std::string_view key, const char* expected) {
    throw JsonReadError("\"" + std::string(key) + "\" is not " + expected);
}

std::optional<qint64> truncated(const boost::json::value& value) {
    if (value.is_int64())
        return value.as_int64();
    if (value.is_uint64())
        return static_cast<qint64>(value.as_uint64());
    if (value.is_double() && std::isfinite(value.as_double()))
        return static_cast<qint64>(std::trunc(value.as_double()));
    return std::nullopt;
}

} // namespace

const boost::json::value* member(const boost::json::object& object, std::string_view key) {
    const boost::json::value* value = object.if_contains(key);
    return value && !value->is_null() ? value : nullptr;
}

QString toQString(const boost::json::string& s) {
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

boost::json::string fromQString(const QString& s) {
    const QByteArray utf8 = s.toUtf8();
    return boost::json::string(utf8.constData(), static_cast<std::size_t>(utf8.size()));
}

qint64 integer(const boost::json::object& object, std::string_view key) {
    const std::optional<qint64> value = optionalInteger(object, key);
    if (!value)
        throw JsonReadError("\"" + std::string(key) + "\" is missing");
    return *value;
}

std::optional<qint64> optionalInteger(const boost::json::object& object, std::string_view key) {
    const boost::json::value* value = member(object, key);
    if (!value)
        return std::nullopt;
    const std::optional<qint64> number = truncated(*value);
    if (!number)
        wrongKind(key, "a number");
    return number;
}

std::optional<QString> optionalString(const boost::json::object& object, std::string_view key) {
    const boost::json::value* value = member(object, key);
    if (!value)
        return std::nullopt;
    if (!value->is_string())
        wrongKind(key, "a string");
    return toQString(value->as_string());
}

std::optional<QString> nonBlankString(const boost::json::object& object, std::string_view key) {
    std::optional<QString> text = optionalString(object, key);
    if (text && text->trimmed().isEmpty())
        return std::nullopt;
    return text;
}

std::optional<QString> textForm(const boost::json::object& object, std::string_view key) {
    const boost::json::value* value = member(object, key);
    if (!value)
        return std::nullopt;
    if (value->is_string())
        return toQString(value->as_string());
    if (value->is_double())
        return QString::number(value->as_double());
    return QString::fromStdString(boost::json::serialize(*value));
}

bool flag(const boost::json::object& object, std::string_view key) {
    const boost::json::value* value = object.if_contains(key);
    return value && value->is_bool() && value->as_bool();
}

std::optional<QDateTime> parseIsoDateTime(const QString& text) {
    const QString trimmed = text.trimmed();
    const QDate date = QDate::fromString(trimmed, Qt::ISODate);
    if (date.isValid() && trimmed.size() == 10)
        return QDateTime(date, QTime(0, 0), Qt::LocalTime);
    QDateTime time = QDateTime::fromString(trimmed, Qt::ISODateWithMs);
    if (!time.isValid())
        return std::nullopt;
    return time.toLocalTime();
}

} // namespace zivazivu::json
