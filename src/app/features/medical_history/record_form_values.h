// The editors' sheet values as QML hands them over, and as the update
// bodies write them: blank texts are none, days are "yyyy-MM-dd", and none
// goes on the wire as null.
#pragma once

#include <QDate>
#include <QString>
#include <QVariant>
#include <boost/json.hpp>

#include <optional>

namespace zivazivu::record_values {

std::optional<QString> textOrNone(const QVariant& value);
// A trimmed whole number; "2.5" and "two" are none.
std::optional<qint64> wholeOrNone(const QVariant& value);
std::optional<QDate> dayOrNone(const QVariant& value);
// Empty without a day.
QString dayText(const std::optional<QDate>& day);
QString numberText(const std::optional<qint64>& number);

boost::json::value wire(const std::optional<QString>& text);
boost::json::value wire(const std::optional<qint64>& number);
boost::json::value wire(const std::optional<QDate>& day);

} // namespace zivazivu::record_values
