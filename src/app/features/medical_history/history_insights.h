// What the record page works out from one snapshot on the client: changes of
// the last 30 days, short facts, milestones, measurement series and symptom
// statistics. Pure functions; windows are fixed durations counted back from
// the snapshot's load time, never calendar arithmetic.
#pragma once

#include "features/medical_history/body_regions.h"
#include "features/medical_history/history_snapshot.h"
#include "features/medical_history/record_sections/trend_metric.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <optional>
#include <utility>
#include <vector>

namespace zivazivu {

struct ChangeItem {
    QString label;
    double value = 0; // current window minus previous, or a count
    QString unit;
    bool isCount = false; // shown without decimals and unit
};

// Up to nine rows, in a fixed order.
std::vector<ChangeItem> computeWhatChanged(const HistorySnapshot& snapshot);

// Sentences about the size of the record and its last 182 days; the caller
// joins them with blanks.
QStringList localFacts(const HistorySnapshot& snapshot);

// The results of each marker code, codes in the order first met, each list
// oldest first.
using LabSeries = std::vector<std::pair<QString, std::vector<LabResult>>>;
LabSeries labSeriesByCode(const std::vector<LabResult>& labs);

struct Milestone {
    QDateTime date;
    QString title;
    std::optional<QString> detail;
};

// The record's notable events, newest first, uncapped.
std::vector<Milestone> deriveMilestones(const HistorySnapshot& snapshot);

struct TrendPoint {
    QDateTime at;
    double value = 0;
};

struct TrendSeries {
    TrendMetric metric = TrendMetric::weight;
    std::vector<TrendPoint> points; // oldest first

    const TrendPoint& last() const { return points.back(); }
    // The last value minus the one before; none with fewer than two points.
    std::optional<double> delta() const;
    // The points not before `from`.
    std::vector<TrendPoint> since(const QDateTime& from) const;
};

// One series per measure with at least two readings, in TrendMetric order.
std::vector<TrendSeries> trendMetrics(const HistorySnapshot& snapshot);

struct SymptomStat {
    QString name; // the most frequent written form, first letter upper-cased
    int count = 0;
    std::optional<double> avgIntensity;
    std::vector<QDateTime> dates; // oldest first
    BodyRegion region = BodyRegion::general;
};

struct RegionStat {
    BodyRegion region = BodyRegion::general;
    int count = 0;
};

// One row per distinct symptom, most frequent first, then most recent.
std::vector<SymptomStat> symptomStats(const std::vector<SymptomEntry>& symptoms);
// Per region, in the order of their first symptom in symptomStats.
std::vector<RegionStat> regionStats(const std::vector<SymptomEntry>& symptoms);
// The same from the rows symptomStats gave.
std::vector<RegionStat> regionStatsFrom(const std::vector<SymptomStat>& stats);

} // namespace zivazivu
