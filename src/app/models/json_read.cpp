/*
 * Turns JSON members into C++ values in two steps: present folds absent and null into one null
 * pointer, then a converter checks the kind and reads the value. The optional readers map that
 * null pointer to none, the required ones to a failure. Kind mismatches go through wrongType, so
 * the exception names the key. The text form and the ISO date parser stand beside this path: the
 * first accepts every kind, the second works on plain text and reports failure as none.
 */
#include "models/json_read.h"

#include <QRegularExpression>
#include <QTimeZone>

#include <charconv>
#include <cmath>
#include <limits>

namespace zivazivu::json {

namespace {

QString keyText(std::string_view key) {
    return QString::fromUtf8(key.data(), static_cast<qsizetype>(key.size()));
}

// Does not return, which lets callers end on it without a return value. A text under "age" read as
// a number gives: "age" is not a number.
[[noreturn]] void wrongType(std::string_view key, const char* expected) {
    throw TypeFailure(
        QStringLiteral("\"%1\" is not %2").arg(keyText(key), QLatin1String(expected)).toStdString());
}

QString realText(double d) {
    if (std::isnan(d))
        return QStringLiteral("NaN");
    if (std::isinf(d))
        return d > 0 ? QStringLiteral("Infinity") : QStringLiteral("-Infinity");
    if (d == std::trunc(d) && std::fabs(d) < 1e21)
        return QString::number(static_cast<qint64>(d)) + QStringLiteral(".0");
    // The shortest form of a double takes at most 24 characters, so the buffer always suffices and
    // the error code needs no check.
    char buffer[64];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, d).ptr;
    QString text = QString::fromLatin1(buffer, end - buffer);
    // Shortest round-trip digits, with the exponent written as "e+21"/"e-7".
    const qsizetype e = text.indexOf(u'e');
    if (e >= 0 && e + 1 < text.size() && text[e + 1] != u'-' && text[e + 1] != u'+')
        text.insert(e + 1, u'+');
    return text;
}

} // namespace

const boost::json::value* present(const boost::json::object& map, std::string_view key) {
    const boost::json::value* value = map.if_contains(key);
    return value && !value->is_null() ? value : nullptr;
}

// Integers pass unchanged, and a real loses its fraction: -2.7 gives -2. The key serves only the
// failure message.
qint64 truncated(const boost::json::value& value, std::string_view key) {
    if (value.is_int64())
        return value.get_int64();
    if (value.is_uint64()) {
        const std::uint64_t u = value.get_uint64();
        return u > static_cast<std::uint64_t>(std::numeric_limits<qint64>::max())
                   ? std::numeric_limits<qint64>::max()
                   : static_cast<qint64>(u);
    }
    if (value.is_double()) {
        const double d = std::trunc(value.get_double());
        // NaN compares false with everything, so it would slip past both range checks below and
        // reach the cast.
        if (std::isnan(d))
            wrongType(key, "a finite number");
        // The bound is 2^63, one more than the largest qint64, which a double cannot hold exactly.
        // Casting a value outside the range is undefined, so it is clamped first; infinities end
        // here or at the lower bound.
        if (d >= 9.2233720368547758e18)
            return std::numeric_limits<qint64>::max();
        if (d <= -9.2233720368547758e18)
            return std::numeric_limits<qint64>::min();
        return static_cast<qint64>(d);
    }
    wrongType(key, "a number");
}

// Integers are accepted as well, but beyond 2^53 the conversion may round them.
double real(const boost::json::value& value, std::string_view key) {
    if (value.is_int64())
        return static_cast<double>(value.get_int64());
    if (value.is_uint64())
        return static_cast<double>(value.get_uint64());
    if (value.is_double())
        return value.get_double();
    wrongType(key, "a number");
}

// Numbers and booleans are not converted here; textForm does that.
QString string(const boost::json::value& value, std::string_view key) {
    if (!value.is_string())
        wrongType(key, "a text");
    return fromJson(value.get_string());
}

// A missing member fails with the same message as one of the wrong type.
qint64 requiredTruncated(const boost::json::object& map, std::string_view key) {
    const boost::json::value* value = present(map, key);
    if (!value)
        wrongType(key, "a number");
    return truncated(*value, key);
}

QString requiredString(const boost::json::object& map, std::string_view key) {
    const boost::json::value* value = present(map, key);
    if (!value)
        wrongType(key, "a text");
    return string(*value, key);
}

bool requiredBool(const boost::json::object& map, std::string_view key) {
    const boost::json::value* value = present(map, key);
    if (!value || !value->is_bool())
        wrongType(key, "a boolean");
    return value->get_bool();
}

std::optional<qint64> optTruncated(const boost::json::object& map, std::string_view key) {
    const boost::json::value* value = present(map, key);
    if (!value)
        return std::nullopt;
    return truncated(*value, key);
}

// The kind is checked before truncated is called, because truncated would accept a real. An
// unsigned value above the qint64 range passes the check and is clamped.
std::optional<qint64> optInteger(const boost::json::object& map, std::string_view key) {
    const boost::json::value* value = present(map, key);
    if (!value)
        return std::nullopt;
    if (!value->is_int64() && !value->is_uint64())
        wrongType(key, "an integer");
    return truncated(*value, key);
}

std::optional<double> optReal(const boost::json::object& map, std::string_view key) {
    const boost::json::value* value = present(map, key);
    if (!value)
        return std::nullopt;
    return real(*value, key);
}

std::optional<QString> optString(const boost::json::object& map, std::string_view key) {
    const boost::json::value* value = present(map, key);
    if (!value)
        return std::nullopt;
    return string(*value, key);
}

std::optional<bool> optBool(const boost::json::object& map, std::string_view key) {
    const boost::json::value* value = present(map, key);
    if (!value)
        return std::nullopt;
    if (!value->is_bool())
        wrongType(key, "a boolean");
    return value->get_bool();
}

// Unlike optString this cannot fail on the kind: a member holding 5 gives "5".
std::optional<QString> optTextForm(const boost::json::object& map, std::string_view key) {
    const boost::json::value* value = present(map, key);
    if (!value)
        return std::nullopt;
    return textForm(*value);
}

// Does not throw: absent, null, 1 and the string "true" all give false.
bool flag(const boost::json::object& map, std::string_view key) {
    const boost::json::value* value = map.if_contains(key);
    return value && value->is_bool() && value->get_bool();
}

// Calls itself for nested values. Strings are written without quotes or escapes, so ["a", 1]
// becomes [a, 1]; the result is for reading and cannot be parsed back reliably.
QString textForm(const boost::json::value& value) {
    switch (value.kind()) {
    case boost::json::kind::null:
        return QStringLiteral("null");
    case boost::json::kind::bool_:
        return value.get_bool() ? QStringLiteral("true") : QStringLiteral("false");
    case boost::json::kind::int64:
        return QString::number(value.get_int64());
    case boost::json::kind::uint64:
        return QString::number(value.get_uint64());
    case boost::json::kind::double_:
        return realText(value.get_double());
    case boost::json::kind::string:
        return fromJson(value.get_string());
    case boost::json::kind::array: {
        QStringList items;
        for (const boost::json::value& item : value.get_array())
            items.append(textForm(item));
        return u'[' + items.join(QStringLiteral(", ")) + u']';
    }
    case boost::json::kind::object: {
        QStringList members;
        for (const auto& [key, member] : value.get_object())
            members.append(keyText(key) + QStringLiteral(": ") + textForm(member));
        return u'{' + members.join(QStringLiteral(", ")) + u'}';
    }
    }
    return {};
}

// A null member gives the fallback, whereas the overload above turns a null value into "null".
QString textForm(const boost::json::object& map, std::string_view key, const QString& fallback) {
    const boost::json::value* value = present(map, key);
    return value ? textForm(*value) : fallback;
}

// The pointer leads into the map itself, so it is valid only while the map lives and the member is
// not changed.
const boost::json::array* optArray(const boost::json::object& map, std::string_view key) {
    const boost::json::value* value = present(map, key);
    if (!value)
        return nullptr;
    if (!value->is_array())
        wrongType(key, "a list");
    return &value->get_array();
}

const boost::json::object* optObject(const boost::json::object& map, std::string_view key) {
    const boost::json::value* value = present(map, key);
    if (!value)
        return nullptr;
    if (!value->is_object())
        wrongType(key, "an object");
    return &value->get_object();
}

// Called for its exception alone.
void checkOptInteger(const boost::json::object& map, std::string_view key) {
    (void)optInteger(map, key);
}

void checkOptString(const boost::json::object& map, std::string_view key) {
    (void)optString(map, key);
}

// The groups are 1 to 3 for the date, 4 to 6 for the time, 7 for the fraction, 8 for the whole
// zone and 9 to 11 for the offset's sign, hours and minutes. Separators are optional: in 20240501
// the year group first takes six digits, then backs down to 2024 so that month and day can match.
std::optional<QDateTime> parseIso(const QString& text) {
    static const QRegularExpression pattern(QStringLiteral(
        R"(^([+-]?\d{4,6})-?(\d\d)-?(\d\d)(?:[ T](\d\d)(?::?(\d\d)(?::?(\d\d)(?:[.,](\d+))?)?)?)"
        R"(( ?[zZ]| ?([-+])(\d\d)(?::?(\d\d))?)?)?$)"));
    const QRegularExpressionMatch m = pattern.match(text);
    if (!m.hasMatch())
        return std::nullopt;
    // A group that took no part in the match is empty and converts to 0, so a plain date becomes
    // midnight and a missing minute or second is 0.
    const auto number = [&m](int group) { return m.captured(group).toInt(); };
    const QDate date(number(1), number(2), number(3));
    int msec = 0;
    // Brought to exactly three digits: "5" becomes 500 ms, and "123456" is cut to 123 ms.
    if (m.hasCaptured(7))
        msec = m.captured(7).left(3).leftJustified(3, u'0').toInt();
    const QTime time(number(4), number(5), number(6), msec);
    // The pattern checks only digits, so month 13 or hour 24 is refused here.
    if (!date.isValid() || !time.isValid())
        return std::nullopt;
    if (!m.hasCaptured(8))
        return QDateTime(date, time, Qt::LocalTime);
    QDateTime utc(date, time, Qt::UTC);
    // "Z" leaves the sign group empty and the time stands as UTC. An offset is taken back out:
    // 10:30+02:00 has an offset of 7200 seconds and becomes 08:30 UTC, while 10:30-05:00 becomes
    // 15:30.
    if (m.hasCaptured(9)) {
        const int offset = (number(10) * 60 + number(11)) * 60;
        utc = utc.addSecs(m.captured(9) == u"-" ? offset : -offset);
    }
    return utc;
}

QDateTime requireIso(const QString& text) {
    std::optional<QDateTime> parsed = parseIso(text);
    if (!parsed)
        throw FormatFailure(QStringLiteral("not a date-time: %1").arg(text).toStdString());
    return *parsed;
}

QString fromJson(const boost::json::string& s) {
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

boost::json::string toJson(const QString& s) {
    // Held in a local because the view below points into its bytes until the JSON string has
    // copied them.
    const QByteArray utf8 = s.toUtf8();
    return boost::json::string(boost::json::string_view(utf8.constData(), utf8.size()));
}

// None becomes an explicit JSON null, so the member can still be written.
boost::json::value toJsonOrNull(const std::optional<QString>& s) {
    if (!s)
        return nullptr;
    return toJson(*s);
}

} // namespace zivazivu::json
