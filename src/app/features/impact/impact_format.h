// How the impact page writes money, months and typed amounts.
#pragma once

#include <QString>

#include <optional>

namespace zivazivu {

// Cents of a three-letter currency in the locale of `localeTag` (the
// current one when empty), the code itself as the sign: no decimals for
// whole units, two otherwise. A code that is not three letters follows
// the number.
QString formatMoney(qint64 cents, const QString& currency, const QString& localeTag = {});

// "2025-03" as the month's full name and its year, in the language's own
// order ("martie 2025", "2025年3月"); any text that is not two parts around
// one "-" with a year before it comes back unchanged.
QString monthLabel(const QString& period, const QString& localeTag = {});

// An amount typed with at most one "," or "." and at most nine digits
// before it, as whole cents rounded to the nearest; none for anything
// else (a sign, an exponent, "Infinity").
std::optional<qint64> readAmountCents(const QString& text);

// The configured public web site as the texts name it: its host alone.
QString webSiteName();

// Plain decimal digits that fit an int; none otherwise.
std::optional<int> readWholeNumber(const QString& text);

} // namespace zivazivu
