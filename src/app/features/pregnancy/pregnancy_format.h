// How the pregnancy screens write and place what they show: the baby's length
// and weight, timer durations, the size circle, the week strip's first
// offset and the day a milestone is put in the calendar.
#pragma once

#include "l10n/locale_format.h"

#include <QDate>
#include <QString>

#include <optional>
#include <utility>

namespace zivazivu {

// 1 cm or more: one decimal at most ("25,6 cm" in Romanian); below: whole mm.
QString babyLengthText(double centimetres, const LocaleFormat& format);
// 1000 g or more: kilograms with two decimals at most; below: whole grams.
QString babyWeightText(double grams, const LocaleFormat& format);
// Whole minutes (not wrapped at an hour) and seconds, two digits each.
QString timerText(qint64 seconds);
// The inner circle of the size blob, 16 px without a length to 72 px.
double sizeBlobDiameter(std::optional<double> centimetres);
// The strip first shows the selected week as its fourth chip.
double weekStripOffset(int selectedWeek);
// "T1" to "T3".
int trimesterOfWeek(int week);
// The window's start, not before tomorrow, not after the window's end.
QDate calendarDayFor(const std::pair<QDate, QDate>& window, QDate today);

} // namespace zivazivu
