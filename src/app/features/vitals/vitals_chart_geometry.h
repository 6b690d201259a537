// The arithmetic of the vitals charts, apart from drawing: the value scale,
// the grid, where a dot lies over the day and which day column a point
// falls in.
#pragma once

#include "features/vitals/vitals_metrics.h"

#include <QDateTime>

#include <vector>

namespace zivazivu {

struct ValueScale {
    double bottom = 0;
    double top = 0;

    // Height from the top of a plot h high.
    double y(double value, double h) const { return h - (value - bottom) / (top - bottom) * h; }
};

// The points' range widened to span at least minSpan about its middle, with
// 15 % added below and above. Points must not be empty.
ValueScale valueScale(const std::vector<BandPoint>& points, double minSpan);

struct GridLine {
    double fraction; // of the plot height, from the bottom
    double value;
};
std::vector<GridLine> gridLines(const ValueScale& scale);

// The x of a time over the day of `from` in a chart `width` wide.
double dotX(const QDateTime& time, const QDateTime& from, double width);
// The points sorted and cut into strokes wherever more than 6 hours pass.
std::vector<std::vector<BandPoint>> dotStrokes(std::vector<BandPoint> points);

// The column of a point: calendar days from the day of `from`, so that a
// clock change moves no point to another day; none outside 0 … days − 1.
std::optional<int> columnOf(const QDateTime& time, const QDateTime& from, int days);
// Which columns carry a day label.
std::vector<int> labelledColumns(int days);

} // namespace zivazivu
