/*
 * Turns nutrition numbers, times and ranges into the shares, codes and short texts the charts and
 * meal pages show. The functions hold no state; the language comes in through the locale tag or
 * the localizations argument.
 */
#include "features/nutrition/nutrition_labels.h"

#include "l10n/app_localizations.h"
#include "l10n/locale_format.h"
#include "widgets/text_format.h"

#include <cmath>

namespace zivazivu {

std::array<double, 3> energyShares(double proteinG, double carbsG, double fatG) {
    // For 30 g protein, 50 g carbs and 20 g fat: 120 + 200 + 180 = 500 kcal, so the shares are 24,
    // 40 and 36.
    const std::array<double, 3> energy{proteinG * 4, carbsG * 4, fatG * 9};
    const double total = energy[0] + energy[1] + energy[2];
    // Written as a negation so that a NaN total also returns zeros.
    if (!(total > 0))
        return {0, 0, 0};
    return {energy[0] * 100 / total, energy[1] * 100 / total, energy[2] * 100 / total};
}

QString fmtKcal(double value, const QString& localeTag) {
    // The formatter rounds halves to even: round here first.
    return fmtNum(std::round(value), 0, localeTag);
}

QString mealTypeFor(const QDateTime& localTime) {
    const int hour = localTime.time().hour();
    if (hour >= 5 && hour <= 10)
        return QStringLiteral("BREAKFAST");
    if (hour >= 11 && hour <= 15)
        return QStringLiteral("LUNCH");
    if (hour >= 18)
        return QStringLiteral("DINNER");
    // Left for 16 and 17 h and for the night from 0 to 4 h.
    return QStringLiteral("SNACK");
}

std::optional<QString> mealTypeLabel(const QString& value, const AppLocalizations& t) {
    const QString type = value.toUpper();
    if (type == u"BREAKFAST")
        return t.nsMicDejun();
    if (type == u"LUNCH")
        return t.nsPranz();
    if (type == u"DINNER")
        return t.nsCina();
    if (type == u"SNACK")
        return t.nsGustare();
    return std::nullopt;
}

RangeMark rangeMark(double share, EnergyRange range) {
    if (share < range.min)
        return RangeMark::Below;
    if (share > range.max)
        return RangeMark::Above;
    return RangeMark::Inside;
}

QString dayInitial(QDate date, const QString& localeTag) {
    return LocaleFormat(localeTag).narrowWeekdayName(date);
}

QString rangeText(EnergyRange range) {
    // The last % has no digit after it, so arg leaves it in the text.
    return QStringLiteral("%1\u2013%2%").arg(range.min).arg(range.max);
}

} // namespace zivazivu
