/*
 * Folds the raw entries into one value per local day, then reads that result in different ways.
 * activityDays builds a map sorted by date, which both shownDay and stepsSeries take as input.
 * daySum works apart from the map, on the day buckets of the aggregates.
 */
#include "features/activity/activity_days.h"

#include <cmath>

namespace zivazivu {

std::map<QDate, ActivityDay> activityDays(const std::vector<ActivityEntry>& entries) {
    std::map<QDate, ActivityDay> days;
    for (const ActivityEntry& entry : entries) {
        // The date is read after conversion to local time: an entry at 23:30 UTC belongs to the
        // next day in a UTC+2 zone.
        const QDate day = entry.date.toLocalTime().date();
        const qint64 steps = entry.steps.value_or(0);
        const bool manual = entry.source == u"manual";
        const auto held = days.find(day);
        if (manual) {
            if (held == days.end())
                days[day] = ActivityDay{steps, entry.distanceM, entry.calories, entry.source};
            continue;
        }
        if (held != days.end() && held->second.source != u"manual" && held->second.steps >= steps)
            continue;
        // Distance and calories of the replaced entry stay when the new one has none: 3000 steps
        // with 2100 m, then 4000 steps without a distance, give 4000 steps and 2100 m.
        ActivityDay& value = days[day];
        value.steps = steps;
        value.source = entry.source;
        if (entry.distanceM)
            value.distanceM = entry.distanceM;
        if (entry.calories)
            value.calories = entry.calories;
    }
    return days;
}

QDate shownDay(const std::map<QDate, ActivityDay>& days, bool todayPeriod, const QDate& today) {
    if (todayPeriod || days.empty())
        return today;
    return days.rbegin()->first;
}

std::optional<qint64> daySum(const std::vector<HealthAggregate>& aggregates, const QString& metric,
                             const QDate& day) {
    std::optional<double> sum;
    for (const HealthAggregate& aggregate : aggregates) {
        // A bucket without a sum adds 0 but still makes the result present, so it gives 0 and not
        // none.
        if (aggregate.metric == metric && aggregate.day().date() == day)
            sum = sum.value_or(0) + aggregate.sum.value_or(0);
    }
    if (!sum)
        return std::nullopt;
    return qint64(std::llround(*sum));
}

StepsSeries stepsSeries(const std::map<QDate, ActivityDay>& days, const QDate& first,
                        const QDate& today) {
    StepsSeries series;
    qint64 total = 0;
    qint64 counted = 0;
    for (QDate day = first; day <= today; day = day.addDays(1)) {
        const auto held = days.find(day);
        const qint64 steps = held == days.end() ? 0 : held->second.steps;
        series.days.emplace_back(day, steps);
        // Days without steps stay in the series as 0 but don't lower the average: 5000, 0 and 8001
        // give 13001 / 2 = 6500, the fraction dropped.
        if (steps > 0) {
            total += steps;
            ++counted;
        }
    }
    if (counted > 0)
        series.average = total / counted;
    return series;
}

} // namespace zivazivu
