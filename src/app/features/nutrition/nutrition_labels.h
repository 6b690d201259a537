// The small routines the nutrition charts and the meal photo page share:
// the energy split, the energy number, the meal types and the day initials.
#pragma once

#include "features/nutrition/nutrition_api.h"

#include <QDate>
#include <QDateTime>
#include <QString>

#include <array>
#include <optional>

namespace zivazivu {

class AppLocalizations;

// The percentage of energy from protein, carbs and fat (4, 4 and 9 kcal a
// gram); all zero when there is no energy.
std::array<double, 3> energyShares(double proteinG, double carbsG, double fatG);

// Rounded half away from zero, with the locale's grouping.
QString fmtKcal(double value, const QString& localeTag);

// "BREAKFAST" from 5 to 10 h, "LUNCH" 11 to 15, "DINNER" 18 to 23, else "SNACK".
QString mealTypeFor(const QDateTime& localTime);

// The label of a meal type in any case; none for another value.
std::optional<QString> mealTypeLabel(const QString& value, const AppLocalizations& t);

// How an unrounded share sits against its range; the ends count as inside.
enum class RangeMark { Below, Inside, Above };
RangeMark rangeMark(double share, EnergyRange range);

// The weekday in its narrowest form, the letter a week bar stands over.
QString dayInitial(QDate date, const QString& localeTag);

// "15–25%".
QString rangeText(EnergyRange range);

} // namespace zivazivu
