// The rules the immune-state views draw by: the layers' colours and
// verdicts, and the geometry of the range bar, the recovery chart and the
// layout, as plain numbers (fractions of a width) that the views scale.
#pragma once

#include "features/immunity/immunity_data.h"

#include <QColor>
#include <QString>

#include <array>

namespace zivazivu {

class AppLocalizations;

inline const QColor kNoDataGrey{0xB8B8C0};

// One colour per layer, in layer order.
struct LayerColors {
    std::array<QColor, 5> colors;

    static LayerColors of(ImmunityLevel level, const ImmunityRings& rings);
};

// part / of, 0 when the layer has no data.
double ringFraction(const ImmunityRing& ring);

// The one-line verdict of layer `index` (0-4).
QString layerVerdict(int index, const ImmunityData& data, const AppLocalizations& t);
// The newest measurement of the lab items (the later in the list on a tie);
// none without items.
std::optional<QDateTime> latestLab(const ImmunityData& data);

// Positions on a range bar as fractions of its width. A scale top of 0
// (a value of 0 without limits) puts the band and the marker at the left.
struct RangeBarGeometry {
    double bandStart = 0;
    double bandEnd = 0;
    double marker = 0; // clamped to 0-1
};
RangeBarGeometry rangeBarGeometry(double value, std::optional<double> low,
                                  std::optional<double> high);

// The recovery chart's scale in days: the largest bounce plus 2, at least 18.
double recoveryScaleDays(const std::vector<PastRecovery>& past);
// The recovery ring's progress: day / usual length at most 1, 0.15 without
// a usual length; a usual length of 0 or less fills it.
double recoveryProgress(const ImmunityEpisode& episode, std::optional<qint64> recoveryUsual);

// A medicine's bar, 0-1; none for effects that draw no bar.
std::optional<double> medProgress(const ImmunityMed& med);

// The height of a stress bar: 14 px a step up to 70, 10 px with no answer.
double stressBarHeight(std::optional<qint64> stress);

// Two columns from 900 px of content width; four signal tiles a row from 640.
bool immunityTwoColumns(double width);
int signalColumns(double width);

} // namespace zivazivu
