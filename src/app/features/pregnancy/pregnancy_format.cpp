/*
 * Turns numbers and dates into the texts, sizes and days the screens show, in independent
 * functions that keep no state.
 */
#include "features/pregnancy/pregnancy_format.h"

#include <QtMath>

#include <algorithm>
#include <cmath>

namespace zivazivu {

using namespace Qt::StringLiterals;

namespace {

constexpr double kChipWidth = 46;

} // namespace

QString babyLengthText(double centimetres, const LocaleFormat& format) {
    // Rounded before formatting: 25.64 becomes 256, then 25.6.
    if (centimetres >= 1)
        return format.number(std::round(centimetres * 10) / 10, 0, 1) + u" cm"_s;
    return QString::number(qRound(centimetres * 10)) + u" mm"_s;
}

QString babyWeightText(double grams, const LocaleFormat& format) {
    if (grams >= 1000)
        return format.number(std::round(grams / 10) / 100, 0, 2) + u" kg"_s;
    return QString::number(qRound(grams)) + u" g"_s;
}

QString timerText(qint64 seconds) {
    const qint64 whole = std::max<qint64>(seconds, 0);
    // 125 s gives 02:05, and 3725 s gives 62:05.
    return u"%1:%2"_s.arg(whole / 60, 2, 10, QLatin1Char('0'))
        .arg(whole % 60, 2, 10, QLatin1Char('0'));
}

double sizeBlobDiameter(std::optional<double> centimetres) {
    // The logarithm gives small sizes more of the range: no length gives 16, 6.28 cm about 44, 52
    // cm or more 72.
    const double share = std::log(centimetres.value_or(0) + 1) / std::log(53.0);
    return 16 + 56 * std::clamp(share, 0.0, 1.0);
}

double weekStripOffset(int selectedWeek) {
    return std::max(0, selectedWeek - 3) * kChipWidth;
}

int trimesterOfWeek(int week) {
    return week <= 13 ? 1 : week <= 27 ? 2 : 3;
}

QDate calendarDayFor(const std::pair<QDate, QDate>& window, QDate today) {
    const QDate tomorrow = today.addDays(1);
    // With today 10 March, a window from 1 to 20 March gives 11 March; the end is applied last and
    // so wins over tomorrow.
    QDate day = window.first < tomorrow ? tomorrow : window.first;
    return day > window.second ? window.second : day;
}

} // namespace zivazivu
