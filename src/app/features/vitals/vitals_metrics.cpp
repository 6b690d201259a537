/*
 * Turns one vitals bundle into nine chart series, returned in a fixed order. Each series picks its
 * aggregates, records or entries, converts them to points and sorts these by time; some series
 * then derive a warning from the sorted points. The picking helpers return pointers into the
 * bundle rather than copies, so they serve only within a call, while the finished series own their
 * points. A series with no data is still returned, with empty points, and listedAmongOthers
 * settles where the short ones go.
 */
#include "features/vitals/vitals_metrics.h"

#include "l10n/app_localizations.h"

#include <algorithm>

namespace zivazivu {

namespace {

const QColor kSky(0x0E, 0xA5, 0xE9);
const QColor kTeal(0x0D, 0x94, 0x88);
const QColor kAmber(0xF5, 0x9E, 0x0B);
const QColor kRed(0xE5, 0x48, 0x4D);

// An empty list gives no source, because back() on an empty vector is undefined. The list keeps
// the order of the bundle, as the picking helpers do not sort.
template <class T> std::optional<QString> lastSource(const std::vector<const T*>& list) {
    if (list.empty())
        return std::nullopt;
    return list.back()->source;
}

// The pointers stay valid only while the source vector is alive and unchanged.
std::vector<const HealthAggregate*> ofMetric(const std::vector<HealthAggregate>& list,
                                             const QString& metric) {
    std::vector<const HealthAggregate*> found;
    for (const HealthAggregate& aggregate : list) {
        if (aggregate.metric == metric)
            found.push_back(&aggregate);
    }
    return found;
}

std::vector<const HealthRecord*> ofKind(const std::vector<HealthRecord>& list,
                                        const QString& kind) {
    std::vector<const HealthRecord*> found;
    for (const HealthRecord& record : list) {
        if (record.kind == kind)
            found.push_back(&record);
    }
    return found;
}

// A record without a value gives no point but stays in the list that lastSource reads, so a series
// can have a source and still be empty.
std::vector<BandPoint> recordPoints(const std::vector<const HealthRecord*>& records) {
    std::vector<BandPoint> points;
    for (const HealthRecord* record : records) {
        if (record->value)
            points.push_back(singlePoint(record->start, *record->value));
    }
    sortByTime(points);
    return points;
}

// Zero or less means that the entry does not carry this quantity. An entry with only a glucose
// value is therefore left out of the oxygen and temperature series.
template <class Read>
std::vector<const VitalsEntry*> entriesWith(const std::vector<VitalsEntry>& entries, Read read) {
    std::vector<const VitalsEntry*> found;
    for (const VitalsEntry& entry : entries) {
        if (read(entry) > 0)
            found.push_back(&entry);
    }
    return found;
}

template <class Read>
std::vector<BandPoint> entryPoints(const std::vector<const VitalsEntry*>& entries, Read read) {
    std::vector<BandPoint> points;
    for (const VitalsEntry* entry : entries)
        points.push_back(singlePoint(entry->measuredAt, double(read(*entry))));
    return points;
}

// The list must not be empty, since the search starts from front().
double lowest(const std::vector<BandPoint>& points) {
    double low = points.front().low;
    for (const BandPoint& point : points)
        low = std::min(low, point.low);
    return low;
}

} // namespace

// An aggregate with average 70, maximum 90 and no minimum becomes low 70, avg 70, high 90.
std::vector<BandPoint> aggregatePoints(const std::vector<HealthAggregate>& list,
                                       const QString& metric) {
    std::vector<BandPoint> points;
    for (const HealthAggregate& aggregate : list) {
        if (aggregate.metric != metric || !aggregate.avg)
            continue;
        points.push_back({aggregate.start, aggregate.min.value_or(*aggregate.avg), *aggregate.avg,
                          aggregate.max.value_or(*aggregate.avg)});
    }
    sortByTime(points);
    return points;
}

BandPoint singlePoint(const QDateTime& time, double value) {
    return {time, value, value, value};
}

// The sort is stable, so points with the same time keep the order in which they were added.
void sortByTime(std::vector<BandPoint>& points) {
    std::stable_sort(points.begin(), points.end(),
                     [](const BandPoint& a, const BandPoint& b) { return a.time < b.time; });
}

std::vector<VitalsMetric> vitalsMetrics(const VitalsData& data, const AppLocalizations& t) {
    std::vector<VitalsMetric> metrics;
    const auto spo2 = [](const VitalsEntry& e) { return e.spo2; };
    const auto glucose = [](const VitalsEntry& e) { return e.glucose; };
    const auto temperature = [](const VitalsEntry& e) { return e.temperature; };

    {
        const auto aggregates = ofMetric(data.oxygenBreath, QStringLiteral("spo2"));
        const auto entries = entriesWith(data.entries, spo2);
        std::vector<BandPoint> points = aggregatePoints(data.oxygenBreath, QStringLiteral("spo2"));
        const std::vector<BandPoint> readings = entryPoints(entries, spo2);
        // Entries are appended after the aggregates, so the combined list has to be sorted again;
        // at equal times the aggregate stays first.
        points.insert(points.end(), readings.begin(), readings.end());
        sortByTime(points);
        // An entry with an oxygen value decides the source; the aggregates supply it only when
        // there is no such entry.
        std::optional<QString> source =
            entries.empty() ? lastSource(aggregates) : lastSource(entries);
        std::optional<QString> warning;
        // The lowest value of the whole period counts, not just the latest: an aggregate with
        // average 96 and minimum 91 warns, while exactly 92 does not. The empty check has to come
        // before lowest().
        if (!points.empty() && lowest(points) < 92)
            warning = t.vsSub92();
        // The points are moved away here, so the warning has to be worked out beforehand.
        metrics.push_back({t.hdSpo2(), QStringLiteral("%"), MetricIcon::air, kSky,
                           std::move(points), 4, 0, source, warning, false});
    }
    metrics.push_back({t.hdRespRate(), QStringLiteral("/min"), MetricIcon::waves, kTeal,
                       aggregatePoints(data.oxygenBreath, QStringLiteral("respiratory_rate")), 6, 0,
                       lastSource(ofMetric(data.oxygenBreath, QStringLiteral("respiratory_rate"))),
                       std::nullopt, false});
    {
        const auto entries = entriesWith(data.entries, glucose);
        std::vector<BandPoint> points = entryPoints(entries, glucose);
        sortByTime(points);
        metrics.push_back({t.hdGlucose(), QStringLiteral("mg/dL"), MetricIcon::waterDrop, kAmber,
                           std::move(points), 20, 1, lastSource(entries), std::nullopt, false});
    }
    {
        const auto entries = entriesWith(data.entries, temperature);
        std::vector<BandPoint> points = entryPoints(entries, temperature);
        sortByTime(points);
        std::optional<QString> warning;
        // Only the newest point counts, so a fever that has passed no longer warns. This relies on
        // the sort above; exactly 38 already warns.
        if (!points.empty() && points.back().avg >= 38)
            warning = t.vsFebra();
        metrics.push_back({t.hdTemperature(), QStringLiteral("°C"), MetricIcon::thermostat, kRed,
                           std::move(points), 1, 1, lastSource(entries), warning, false});
    }
    // The closing true marks the series as watch-only, which keeps it listed even when it has no
    // points.
    metrics.push_back({QStringLiteral("VO2 max"), QStringLiteral("ml/kg/min"), MetricIcon::running,
                       kTeal, aggregatePoints(data.extraAggregates, QStringLiteral("vo2_max")), 6,
                       1, lastSource(ofMetric(data.extraAggregates, QStringLiteral("vo2_max"))),
                       std::nullopt, true});
    {
        const auto records = ofKind(data.extraRecords, QStringLiteral("hr_recovery"));
        metrics.push_back({t.vsRecuperareaPulsului1Min(), QStringLiteral("bpm"),
                           MetricIcon::heartMonitor, kRed, recordPoints(records), 10, 0,
                           lastSource(records), std::nullopt, true});
    }
    {
        const auto wrist = ofKind(data.extraRecords, QStringLiteral("wrist_temperature"));
        const auto skin = ofKind(data.extraRecords, QStringLiteral("skin_temperature"));
        std::vector<BandPoint> wristPoints = recordPoints(wrist);
        std::vector<BandPoint> skinPoints = recordPoints(skin);
        // Skin temperature steps in only when the wrist gives no point and the skin does. With
        // both empty the wrist label stays. Label, points and source must all follow this one flag
        // so that they describe the same series.
        const bool useSkin = wristPoints.empty() && !skinPoints.empty();
        metrics.push_back(
            {useSkin ? t.vsTemperaturaPieliiSomnAbatere() : t.heTemperaturaIncheieturiiSomn(),
             QStringLiteral("°C"), MetricIcon::bedtime, kRed,
             useSkin ? std::move(skinPoints) : std::move(wristPoints), 1, 1,
             lastSource(useSkin ? skin : wrist), std::nullopt, true});
    }
    {
        const auto records = ofKind(data.extraRecords, QStringLiteral("breathing_disturbances"));
        std::vector<BandPoint> points = recordPoints(records);
        std::optional<QString> warning;
        // recordPoints has already sorted the points, so back() is the newest; a value of 15 or
        // more warns.
        if (!points.empty() && points.back().avg >= 15)
            warning = QStringLiteral("ridicate");
        metrics.push_back({t.heTulburariDeRespiratieInSomn(), QStringLiteral("/h"), MetricIcon::air,
                           kSky, std::move(points), 4, 1, lastSource(records), warning, true});
    }
    {
        std::vector<BandPoint> points =
            aggregatePoints(data.extraAggregates, QStringLiteral("noise_exposure"));
        std::optional<QString> warning;
        // One peak anywhere in the period is enough: an aggregate with average 60 and maximum 82
        // warns. An empty list gives false, so it needs no check of its own.
        if (std::any_of(points.begin(), points.end(),
                        [](const BandPoint& point) { return point.high >= 80; }))
            warning = t.vsPeste80Db();
        metrics.push_back(
            {t.heZgomotInJur(), QStringLiteral("dB"), MetricIcon::hearing, kAmber,
             std::move(points), 20, 0,
             lastSource(ofMetric(data.extraAggregates, QStringLiteral("noise_exposure"))), warning,
             true});
    }
    return metrics;
}

// Two or more points are never listed here, and a single point always is. Without points, a
// watch-only series is listed regardless, the others only while not connected: an empty glucose
// series with a connection gives false.
bool listedAmongOthers(const VitalsMetric& metric, bool connected) {
    const std::size_t n = metric.points.size();
    return n < 2 && (metric.watchOnly || !connected || n == 1);
}

} // namespace zivazivu
