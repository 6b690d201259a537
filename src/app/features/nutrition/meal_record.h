// The meal record a meal photo's analysis is saved as, at the chosen portion.
#pragma once

#include "features/nutrition/nutrition_api.h"
#include "services/health_api.h"

#include <QDateTime>

namespace zivazivu {

// kind "meal", the portion's kcal rounded as the value, and the data the
// nutrition screen reads back: macronutrients and items only for a detailed
// analysis, "heaviness" only for a simple one.
NewHealthRecord mealRecord(const MealAnalysis& analysis, double portion, const QDateTime& mealTime);

} // namespace zivazivu
