// What the nutrition screen (and the scan flow's meal photo) loads: the
// device aggregates and meal records of today and the six days before, the
// person's targets and whether a device is linked; and the day totals.
#pragma once

#include "features/nutrition/nutrition_api.h"
#include "models/health_aggregate.h"
#include "models/health_record.h"

#include <QCoroTask>
#include <QDateTime>

#include <functional>
#include <optional>
#include <vector>

namespace zivazivu {

struct DayTotals {
    double kcal = 0;
    double protein = 0;
    double carbs = 0;
    double fat = 0;
};

struct NutritionData {
    std::vector<HealthAggregate> aggregates;
    std::vector<HealthRecord> meals; // kind "meal"
    NutritionTargets targets;
    bool connected = false;

    // The local calendar date of `day`: the device aggregates plus the meals
    // entered by hand; meals from the phone are listed, not counted.
    DayTotals totalsFor(const QDateTime& day) const;
    // Every meal of that date, oldest first.
    std::vector<HealthRecord> mealsOn(const QDateTime& day) const;
};

// The window of one load.
struct NutritionWindow {
    QDateTime from; // local midnight six calendar days back
    QDateTime now;
};

// The local midnights of the six calendar days before `now`'s and its own,
// oldest first: seven distinct dates across a clock change.
std::vector<QDateTime> nutritionWeek(const QDateTime& now);
NutritionWindow nutritionWindow(const QDateTime& now);

// The mean of the first six days' energies that are above 0; none without one.
std::optional<double> weekAverage(const std::vector<double>& energies);

struct NutritionSources {
    std::function<QCoro::Task<std::vector<HealthAggregate>>(NutritionWindow)> aggregates;
    std::function<QCoro::Task<std::vector<HealthRecord>>(NutritionWindow)> meals;
    std::function<QCoro::Task<NutritionTargets>()> targets;
    std::function<QCoro::Task<bool>()> connected;

    // Through HealthApi, NutritionApi and DevicesApi.
    static NutritionSources server();
};

// The four reads together. Only a failed meals read fails the load: the
// aggregates read as none, the targets as the defaults, the device as not
// linked.
QCoro::Task<NutritionData> loadNutritionData(NutritionWindow window, NutritionSources sources);
// The same against the server, for the window ending now.
QCoro::Task<NutritionData> loadNutritionData();

} // namespace zivazivu
