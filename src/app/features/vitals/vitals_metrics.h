// The nine series of the vitals dashboard, assembled from one bundle, and
// the points the charts draw.
#pragma once

#include "features/vitals/vitals_data.h"

#include <QColor>
#include <QString>

#include <optional>
#include <vector>

namespace zivazivu {

class AppLocalizations;

// One plotted point; a single reading has low = avg = high.
struct BandPoint {
    QDateTime time; // local
    double low = 0;
    double avg = 0;
    double high = 0;
};

// The points of the aggregates with an average: min (else avg), avg, max (else avg).
std::vector<BandPoint> aggregatePoints(const std::vector<HealthAggregate>& list,
                                       const QString& metric);
BandPoint singlePoint(const QDateTime& time, double value);
void sortByTime(std::vector<BandPoint>& points);

enum class MetricIcon {
    air,
    waves,
    waterDrop,
    thermostat,
    running,
    heartMonitor,
    bedtime,
    hearing
};

struct VitalsMetric {
    QString label;
    QString unit;
    MetricIcon icon;
    QColor color;
    std::vector<BandPoint> points; // oldest first
    double minSpan;
    int digits;
    std::optional<QString> source; // the source key of the latest element
    std::optional<QString> warning;
    bool watchOnly;
};

// Blood oxygen, respiratory rate, glucose, temperature, VO2 max, heart-rate
// recovery, wrist (or skin) temperature, breathing disturbances, noise.
std::vector<VitalsMetric> vitalsMetrics(const VitalsData& data, const AppLocalizations& t);

// Whether a series goes into the card of other measurements.
bool listedAmongOthers(const VitalsMetric& metric, bool connected);

} // namespace zivazivu
