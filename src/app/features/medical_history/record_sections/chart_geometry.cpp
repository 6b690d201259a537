/*
 * Maps values and times to canvas pixels, with fixed margins left for the grid labels, the bubble
 * and the dates. The constructor fixes the value range and time span once, and x() and y() then
 * only interpolate.
 */
#include "features/medical_history/record_sections/chart_geometry.h"

#include <algorithm>
#include <cmath>

namespace zivazivu {

ChartScale::ChartScale(const std::vector<ChartPoint>& points, std::optional<double> low,
                       std::optional<double> high, double width, double height)
    : width_(width)
    , height_(height) {
    if (points.empty())
        return;
    const auto [minIt, maxIt] = std::minmax_element(
        points.begin(), points.end(),
        [](const ChartPoint& a, const ChartPoint& b) { return a.value < b.value; });
    double lo = minIt->value;
    double hi = maxIt->value;
    if (low && *low < lo)
        lo = *low;
    if (high && *high > hi)
        hi = *high;
    // Values from 100 to 120 get a pad of 3, so the range is 97 to 123; a flat series gets 1 each
    // way, which keeps y() from dividing by zero.
    const double pad = std::abs(hi - lo) < 1e-9 ? 1 : 0.15 * (hi - lo);
    top_ = hi + pad;
    bottom_ = lo - pad;
    // The first and last points stand for the whole time span, so the points must come in date
    // order.
    firstMs_ = points.front().at.toMSecsSinceEpoch();
    const double span = double(points.back().at.toMSecsSinceEpoch() - firstMs_);
    spanMs_ = std::abs(span) < 1 ? 1 : span;
}

double ChartScale::y(double value) const {
    // The top value lands at 26 and the bottom one at height - 24, as larger values have smaller
    // y.
    return 26 + (top_ - value) / (top_ - bottom_) * (height_ - 50);
}

double ChartScale::x(const QDateTime& at) const {
    return 40 + double(at.toMSecsSinceEpoch() - firstMs_) / spanMs_ * (width_ - 52);
}

std::vector<int> dateLabelIndices(int count) {
    if (count <= 0)
        return {};
    if (count <= 2)
        return count == 1 ? std::vector<int>{0} : std::vector<int>{0, 1};
    return {0, count / 2, count - 1};
}

double clampedLeft(double centre, double width, double plotLeft, double plotRight) {
    const double right = plotRight - width;
    if (right < plotLeft)
        return plotLeft;
    return std::clamp(centre - width / 2, plotLeft, right);
}

QRectF bubbleRect(QPointF last, QSizeF text, double plotLeft, double plotRight) {
    const QSizeF size(text.width() + 16, text.height() + 8);
    const double left = clampedLeft(last.x(), size.width(), plotLeft, plotRight);
    const double top = std::max(0.0, last.y() - 12 - size.height());
    return {QPointF(left, top), size};
}

} // namespace zivazivu
