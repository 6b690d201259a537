/*
 * Pure arithmetic behind the two vitals charts, with no drawing or stored state. A value scale is
 * worked out from the points first, and the grid values are read off it; the other functions place
 * times along the x axis, either as minutes within a day or as whole calendar days.
 */
#include "features/vitals/vitals_chart_geometry.h"

#include <algorithm>

namespace zivazivu {

// Points at 60 and 64 with minSpan 10 spread about 62 to 57 … 67, and the margin of 1.5 makes it
// 55.5 … 68.5. The first point is read unconditionally, so callers check for emptiness beforehand.
ValueScale valueScale(const std::vector<BandPoint>& points, double minSpan) {
    double lo = points.front().low;
    double hi = points.front().high;
    for (const BandPoint& point : points) {
        lo = std::min(lo, point.low);
        hi = std::max(hi, point.high);
    }
    if (hi - lo < minSpan) {
        const double centre = (hi + lo) / 2;
        lo = centre - minSpan / 2;
        hi = centre + minSpan / 2;
    }
    const double margin = 0.15 * (hi - lo);
    return {lo - margin, hi + margin};
}

std::vector<GridLine> gridLines(const ValueScale& scale) {
    std::vector<GridLine> lines;
    for (const double fraction : {0.12, 0.5, 0.88})
        lines.push_back({fraction, scale.bottom + fraction * (scale.top - scale.bottom)});
    return lines;
}

// Time maps onto 4 … width − 22, clamped at both ends, which leaves room for the grid numbers on
// the right. Noon in a chart 226 wide lands at 4 + 200 × 0.5 = 104.
double dotX(const QDateTime& time, const QDateTime& from, double width) {
    const QDateTime dayStart = from.date().startOfDay();
    const double minutes = double(dayStart.secsTo(time) / 60);
    return 4 + (width - 26) * std::clamp(minutes / 1440, 0.0, 1.0);
}

std::vector<std::vector<BandPoint>> dotStrokes(std::vector<BandPoint> points) {
    sortByTime(points);
    std::vector<std::vector<BandPoint>> strokes;
    for (const BandPoint& point : points) {
        // A gap of exactly 6 hours still joins: 00:00, 04:00 and 12:00 give two strokes, cut
        // before 12:00. No stroke is ever empty.
        if (strokes.empty() || strokes.back().back().time.secsTo(point.time) > 6 * 3600)
            strokes.emplace_back();
        strokes.back().push_back(point);
    }
    return strokes;
}

std::optional<int> columnOf(const QDateTime& time, const QDateTime& from, int days) {
    const qint64 index = from.date().daysTo(time.date());
    if (index < 0 || index >= days)
        return std::nullopt;
    return int(index);
}

std::vector<int> labelledColumns(int days) {
    std::vector<int> labelled;
    for (int i = 0; i < days; ++i) {
        // For 30 days this labels 0, 5, 10, 15, 20, 25 and 29; below 11 days every column gets
        // one.
        if (days < 11 || i % 5 == 0 || i == days - 1)
            labelled.push_back(i);
    }
    return labelled;
}

} // namespace zivazivu
