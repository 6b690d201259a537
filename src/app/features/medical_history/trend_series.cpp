#include "features/medical_history/history_insights.h"

#include "features/medical_history/instant_sort.h"

#include <algorithm>

namespace zivazivu {

std::optional<double> TrendSeries::delta() const {
    if (points.size() < 2)
        return std::nullopt;
    return points.back().value - points[points.size() - 2].value;
}

std::vector<TrendPoint> TrendSeries::since(const QDateTime& from) const {
    std::vector<TrendPoint> kept;
    std::copy_if(points.begin(), points.end(), std::back_inserter(kept),
                 [&](const TrendPoint& p) { return p.at >= from; });
    return kept;
}

namespace {

enum class Given { unordered, oldestFirst };

// Kept only with more than one point, oldest first.
void addSeries(std::vector<TrendSeries>& out, TrendMetric metric, std::vector<TrendPoint> points,
               Given given = Given::unordered) {
    if (points.size() < 2)
        return;
    if (given == Given::unordered)
        sortByInstant(points, [](const TrendPoint& p) { return p.at; });
    out.push_back({metric, std::move(points)});
}

// The readings whose value is measured (above 0; 0 means not measured).
template <class Entry, class Time, class Value>
std::vector<TrendPoint> measured(const std::vector<Entry>& entries, Time time, Value value) {
    std::vector<TrendPoint> points;
    for (const Entry& entry : entries) {
        if (const std::optional<double> v = value(entry); v && *v > 0)
            points.push_back({time(entry), *v});
    }
    return points;
}

} // namespace

std::vector<TrendSeries> trendMetrics(const HistorySnapshot& s) {
    std::vector<TrendSeries> series;
    const auto created = [](const BmiEntry& e) { return e.createdAt; };
    std::vector<TrendPoint> weights;
    for (const BmiEntry& e : s.weighIns)
        weights.push_back({e.createdAt, e.weightKg});
    addSeries(series, TrendMetric::weight, std::move(weights));
    addSeries(series, TrendMetric::bmi,
              measured(s.weighIns, created, [](const BmiEntry& e) { return e.bmi; }));

    // The readings put in time order once for the five series they feed.
    std::vector<const VitalsEntry*> readings;
    readings.reserve(s.vitals.size());
    for (const VitalsEntry& v : s.vitals)
        readings.push_back(&v);
    sortByInstant(readings, [](const VitalsEntry* v) { return v->measuredAt; });
    const auto vital = [&](TrendMetric metric, auto select) {
        std::vector<TrendPoint> points;
        for (const VitalsEntry* v : readings) {
            if (const double value = select(*v); value > 0)
                points.push_back({v->measuredAt, value});
        }
        addSeries(series, metric, std::move(points), Given::oldestFirst);
    };
    vital(TrendMetric::systolic, [](const VitalsEntry& v) { return double(v.systolic); });
    vital(TrendMetric::diastolic, [](const VitalsEntry& v) { return double(v.diastolic); });
    vital(TrendMetric::pulse, [](const VitalsEntry& v) { return double(v.pulse); });
    vital(TrendMetric::spo2, [](const VitalsEntry& v) { return v.spo2; });
    vital(TrendMetric::temperature, [](const VitalsEntry& v) { return v.temperature; });

    addSeries(
        series, TrendMetric::steps,
        measured(
            s.activity, [](const ActivityEntry& a) { return a.date; },
            [](const ActivityEntry& a) { return std::optional<double>(a.steps.value_or(0)); }));
    addSeries(series, TrendMetric::sleep,
              measured(
                  s.sleep, [](const SleepEntry& e) { return e.start; },
                  [](const SleepEntry& e) { return std::optional<double>(e.durationMin / 60.0); }));
    return series;
}

} // namespace zivazivu
