/*
 * Turns a history snapshot into one time-ordered series of points per metric, and answers
 * questions about a finished series. trendMetrics sorts each kind of entry once, and its add step
 * picks one value per entry, skipping those without one. The order of the add calls is the order
 * of the returned series. delta and since rely on the points being oldest first or keep that
 * order.
 */
#include "features/medical_history/history_insights.h"

#include "features/medical_history/instant_sort.h"

#include <algorithm>

namespace zivazivu {

// The change from the last point but one, not from the first: 80, 78, 79 gives 1. A single point
// or none has no change.
std::optional<double> TrendSeries::delta() const {
    if (points.size() < 2)
        return std::nullopt;
    return points.back().value - points[points.size() - 2].value;
}

std::vector<TrendPoint> TrendSeries::since(const QDateTime& from) const {
    std::vector<TrendPoint> kept;
    // A point exactly at the given time is kept, and the result stays in the order of the points.
    std::copy_if(points.begin(), points.end(), std::back_inserter(kept),
                 [&](const TrendPoint& p) { return p.at >= from; });
    return kept;
}

namespace {

// The entries in time order, sorted once for every series they feed.
template <class Entry, class Time>
std::vector<const Entry*> inTimeOrder(const std::vector<Entry>& entries, Time time) {
    // Sorts pointers rather than copies, so the entries must outlive the result and their vector
    // must not change meanwhile.
    std::vector<const Entry*> ordered;
    ordered.reserve(entries.size());
    for (const Entry& entry : entries)
        ordered.push_back(&entry);
    sortByInstant(ordered, [&](const Entry* entry) { return time(*entry); });
    return ordered;
}

// A value above 0; 0 means not measured.
std::optional<double> measured(double value) {
    // A negative number or a NaN fails this comparison too and counts as not measured.
    return value > 0 ? std::optional(value) : std::nullopt;
}

} // namespace

std::vector<TrendSeries> trendMetrics(const HistorySnapshot& s) {
    std::vector<TrendSeries> series;
    // Kept only with more than one point, oldest first as the entries are.
    const auto add = [&](TrendMetric metric, const auto& ordered, auto time, auto value) {
        std::vector<TrendPoint> points;
        for (const auto* entry : ordered) {
            // An entry without this value is skipped for this metric only, so readings that feed
            // several metrics can give series of different lengths.
            if (const std::optional<double> v = value(*entry))
                points.push_back({time(*entry), *v});
        }
        if (points.size() > 1)
            series.push_back({metric, std::move(points)});
    };

    const auto created = [](const BmiEntry& e) { return e.createdAt; };
    const auto weighIns = inTimeOrder(s.weighIns, created);
    // Each weigh-in gives a point, already in the person's unit, so delta is in that unit as well.
    add(TrendMetric::weight, weighIns, created, [unit = s.weightUnit](const BmiEntry& e) {
        return std::optional(toUnit(e.weightKg, unit));
    });
    add(TrendMetric::bmi, weighIns, created,
        [](const BmiEntry& e) { return e.bmi ? measured(*e.bmi) : std::nullopt; });

    const auto measuredAt = [](const VitalsEntry& v) { return v.measuredAt; };
    const auto readings = inTimeOrder(s.vitals, measuredAt);
    const auto vital = [&](TrendMetric metric, auto select) {
        // Capturing by reference is enough, because add calls the function only before it returns.
        add(metric, readings, measuredAt,
            [&](const VitalsEntry& v) { return measured(select(v)); });
    };
    vital(TrendMetric::systolic, [](const VitalsEntry& v) { return double(v.systolic); });
    vital(TrendMetric::diastolic, [](const VitalsEntry& v) { return double(v.diastolic); });
    vital(TrendMetric::pulse, [](const VitalsEntry& v) { return double(v.pulse); });
    vital(TrendMetric::spo2, [](const VitalsEntry& v) { return v.spo2; });
    vital(TrendMetric::temperature, [](const VitalsEntry& v) { return v.temperature; });

    const auto day = [](const ActivityEntry& a) { return a.date; };
    // A day without a step count becomes 0 here, which measured then drops, so it leaves a gap
    // rather than a zero point.
    add(TrendMetric::steps, inTimeOrder(s.activity, day), day,
        [](const ActivityEntry& a) { return measured(double(a.steps.value_or(0))); });
    const auto start = [](const SleepEntry& e) { return e.start; };
    // Minutes become hours, divided as a floating-point number: 450 gives 7.5.
    add(TrendMetric::sleep, inTimeOrder(s.sleep, start), start,
        [](const SleepEntry& e) { return measured(e.durationMin / 60.0); });
    return series;
}

} // namespace zivazivu
