/*
 * Fetches a week of nutrition data and answers questions about single days from it.
 * loadNutritionData starts the four reads of a NutritionSources, which can be the server's or
 * other functions a caller passes in, and gathers the results into one NutritionData. After that,
 * totalsFor and mealsOn work only on the held vectors and read nothing more. Days are compared as
 * local calendar dates throughout.
 */
#include "features/nutrition/nutrition_data.h"

#include "core/clock.h"
#include "services/devices_api.h"
#include "services/health_api.h"
#include "services/settled.h"

#include <algorithm>

namespace zivazivu {

namespace {

constexpr int kMealLimit = 300;
// A meal saved on a clock slightly ahead still reads as eaten.
constexpr qint64 kAheadSeconds = 300;
// The order matters: totalsFor adds metric m to sums[m] and returns the sums as kcal, protein,
// carbs and fat.
constexpr const char* kMetrics[] = {"dietary_energy", "protein", "carbs", "fat"};

// A missing key or a value that is not a number counts as 0, so one bad field can't fail a day's
// total.
double number(const boost::json::object& data, std::string_view key) {
    const auto it = data.find(key);
    return it != data.end() && it->value().is_number() ? it->value().to_number<double>() : 0;
}

// Both sides are local dates: a time of 22:30 UTC belongs to the next day where the clock is two
// hours ahead.
bool sameDate(const QDateTime& time, QDate date) {
    return time.toLocalTime().date() == date;
}

// The await has to stay inside the try, since a failed read throws there. The task is taken by
// value so that the coroutine owns it while suspended.
QCoro::Task<NutritionTargets> targetsOrDefault(QCoro::Task<NutritionTargets> task) {
    try {
        co_return co_await std::move(task);
    } catch (...) {
        co_return NutritionTargets{};
    }
}

} // namespace

// Adds the two sources of one date: a device bucket of 1800 kcal and a manual meal of 450 give
// 2250. The other meals are skipped.
DayTotals NutritionData::totalsFor(const QDateTime& day) const {
    const QDate date = day.toLocalTime().date();
    std::array<double, 4> sums{};
    for (const HealthAggregate& bucket : aggregates) {
        if (!sameDate(bucket.day(), date))
            continue;
        for (std::size_t m = 0; m < sums.size(); ++m)
            if (bucket.metric == QLatin1String(kMetrics[m]))
                sums[m] += bucket.sum.value_or(0);
    }
    for (const HealthRecord& meal : meals) {
        if (!meal.isManual() || !sameDate(meal.start, date))
            continue;
        sums[0] += meal.value.value_or(0);
        sums[1] += number(meal.data, "protein_g");
        sums[2] += number(meal.data, "carbs_g");
        sums[3] += number(meal.data, "fat_g");
    }
    return {sums[0], sums[1], sums[2], sums[3]};
}

std::vector<HealthRecord> NutritionData::mealsOn(const QDateTime& day) const {
    const QDate date = day.toLocalTime().date();
    std::vector<HealthRecord> found;
    std::copy_if(meals.begin(), meals.end(), std::back_inserter(found),
                 [&](const HealthRecord& meal) { return sameDate(meal.start, date); });
    // Stable, so meals with the same start keep the order they were loaded in.
    std::stable_sort(found.begin(), found.end(), [](const HealthRecord& a, const HealthRecord& b) {
        return a.start < b.start;
    });
    return found;
}

std::vector<QDateTime> nutritionWeek(const QDateTime& now) {
    const QDate today = now.toLocalTime().date();
    std::vector<QDateTime> days;
    // Steps by calendar date, not by 24 hours, so a clock change can't repeat or skip a day. Today
    // ends up at index 6, which weekAverage relies on.
    for (int back = 6; back >= 0; --back)
        days.emplace_back(today.addDays(-back).startOfDay());
    return days;
}

NutritionWindow nutritionWindow(const QDateTime& now) {
    return {nutritionWeek(now).front(), now};
}

// Today, at index 6, is left out, and days at 0 don't pull the mean down: {0, 1800, 0, 2200, 0, 0,
// 900} gives 4000 / 2 = 2000.
std::optional<double> weekAverage(const std::vector<double>& energies) {
    double sum = 0;
    int counted = 0;
    for (std::size_t i = 0; i < energies.size() && i < 6; ++i)
        if (energies[i] > 0) {
            sum += energies[i];
            ++counted;
        }
    if (counted == 0)
        return std::nullopt;
    return sum / counted;
}

NutritionSources NutritionSources::server() {
    NutritionSources sources;
    sources.aggregates = [](NutritionWindow window) {
        // These names must match kMetrics, or totalsFor would pass over the buckets.
        return HealthApi::aggregates(window.from,
                                     {QStringLiteral("dietary_energy"), QStringLiteral("protein"),
                                      QStringLiteral("carbs"), QStringLiteral("fat")},
                                     QStringLiteral("day"), window.now);
    };
    sources.meals = [](NutritionWindow window) {
        return HealthApi::records(window.from, {QStringLiteral("meal")},
                                  window.now.addSecs(kAheadSeconds), kMealLimit);
    };
    sources.targets = [] { return NutritionApi::targets(); };
    sources.connected = []() -> QCoro::Task<bool> {
        co_return (co_await DevicesApi::status()).connected;
    };
    return sources;
}

QCoro::Task<NutritionData> loadNutritionData(NutritionWindow window, NutritionSources sources) {
    // QCoro tasks start when called, so all four reads are under way before the first co_await
    // below, and the load waits about as long as the slowest.
    auto aggregates = orEmpty(sources.aggregates(window));
    auto meals = settle(sources.meals(window));
    auto targets = targetsOrDefault(sources.targets());
    auto connected = orFalse(sources.connected());
    NutritionData data;
    data.aggregates = co_await std::move(aggregates);
    Outcome mealsOut = co_await std::move(meals);
    data.targets = co_await std::move(targets);
    data.connected = co_await std::move(connected);
    // Taken last: a failed meals read ends the load here, after the other three have been awaited.
    data.meals = take(mealsOut);
    co_return data;
}

// Hands on the inner task without being a coroutine itself. The window and the sources are passed
// by value, so they live in the inner coroutine's frame.
QCoro::Task<NutritionData> loadNutritionData() {
    return loadNutritionData(nutritionWindow(Clock::instance().now().toLocalTime()),
                             NutritionSources::server());
}

} // namespace zivazivu
