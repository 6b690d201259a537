// The record's date and number texts, in the interface language.
#pragma once

#include "models/record_date.h"

#include <QDate>
#include <QDateTime>
#include <QString>

namespace zivazivu {

QString fmtShort(const QDateTime& time);     // "d MMM"
QString fmtDay(const QDateTime& time);       // "d MMM yyyy"
QString fmtMonth(const QDateTime& time);     // "MMM"
QString fmtMonthYear(const QDateTime& time); // "MMM yyyy"
// A year alone for a date given as a year; else "MMM yyyy".
QString fmtMonthYear(const QDateTime& time, DatePrecision precision);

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
