// International calling codes by country and the composition of an E.164
// number from what the user typed.
#pragma once

#include <QList>
#include <QString>

#include <optional>
#include <utility>

namespace zivazivu {

// Romania's, used wherever a country has no entry.
inline constexpr const char* kDefaultDialCode = "40";

// Upper-case two-letter code and digits without "+", in the table's order.
const QList<std::pair<QString, QString>>& dialCodeTable();

// The code upper-cased and looked up.
std::optional<QString> dialCodeFor(const QString& countryCode);

// The ASCII digits of the text, leading zeros dropped.
QString nationalDigits(const QString& text);

// "+", the dial code and the national digits, or none when the national
// digits are fewer than 4 or the whole is outside 8 to 15 digits. A number
// typed with "+" or "00" before this dial code carries it only once.
std::optional<QString> composeE164(const QString& dialCode, const QString& typed);

} // namespace zivazivu
