// The record's date and number texts, in the interface language.
#pragma once

#include "models/record_date.h"

#include <QDate>
#include <QDateTime>
#include <QString>

namespace zivazivu {

// Each in the language's own order and marks for its skeleton: "16 feb.",
// "16. Feb.", "2月16日".
QString fmtShort(const QDateTime& time);     // "MMMd"
QString fmtDay(const QDateTime& time);       // "yMMMd"
QString fmtMonth(const QDateTime& time);     // "MMM", the month's name alone
QString fmtMonthYear(const QDateTime& time); // "yMMM"
// A year alone for a date given as a year; else "yMMM".
QString fmtMonthYear(const QDateTime& time, DatePrecision precision);
// The local days from `from` to `to` as one span, naming once what both
// share: "1–14 iun. 2025", "Jun 1 – 14, 2025".
QString fmtSpan(const QDateTime& from, const QDateTime& to);

// No decimals for a whole number, else `decimals` (0 to 20).
QString fmtNum(double x, int decimals = 1);
// "+" above 0, "−" (U+2212) below, nothing for 0 or not a number; then
// fmtNum of the magnitude.
QString fmtSigned(double x, int decimals = 1);

// Calendar days from the date to today, in words: today (also for a later
// date), yesterday, days, months of 30 days, years of 365.
QString fmtAgo(QDate date, const QDateTime& now);
QString fmtAgo(QDate date);

} // namespace zivazivu
