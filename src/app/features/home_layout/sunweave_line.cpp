/*
 * Turns a series of numbers and two optional references into item coordinates, then paints them as
 * a chart. The geometry is a plain function that needs no painter; paint() turns the QML values
 * into numbers, asks it for points, band and dashed lines, and draws these from back to front. The
 * properties share one change signal, which schedules a repaint.
 */
#include "features/home_layout/sunweave_line.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace zivazivu {
namespace {

constexpr double kMargin = 5;
const QColor kBand(0x16, 0xA3, 0x4A);

// QVariant would convert the text "12" to 12, so texts are turned away by their type.
std::optional<double> numberOf(const QVariant& value) {
    bool ok = false;
    const double number = value.toDouble(&ok);
    if (!ok || !value.isValid() || value.typeId() == QMetaType::QString)
        return std::nullopt;
    return number;
}

} // namespace

SunweaveLineGeometry sunweaveLineGeometry(const std::vector<double>& series,
                                          std::optional<double> low, std::optional<double> high,
                                          double width, double height) {
    SunweaveLineGeometry geometry;
    if (series.empty())
        return geometry;
    const std::optional<double> lo = low ? low : (high ? std::optional<double>(0) : std::nullopt);
    double min = *std::min_element(series.begin(), series.end());
    double max = *std::max_element(series.begin(), series.end());
    // The range takes in the references, so that the band's edges stay on the chart even when all
    // values lie to one side.
    for (const std::optional<double>& reference : {lo, high}) {
        if (reference) {
            min = std::min(min, *reference);
            max = std::max(max, *reference);
        }
    }
    // A flat series would divide by zero in y(). Widened, 70 and 70 get the range 69 to 71 and lie
    // at mid-height.
    if (max - min < 1e-9) {
        min -= 1;
        max += 1;
    }
    // Item coordinates grow downwards: at height 60 the largest value lands at 5 and the smallest
    // at 55.
    const auto y = [&](double v) {
        return height - kMargin - (v - min) / (max - min) * (height - 2 * kMargin);
    };
    const std::size_t n = series.size();
    for (std::size_t i = 0; i < n; ++i) {
        // A single point sits at the right end, where the newest would be, and n - 1 never divides
        // as zero.
        const double x =
            n == 1 ? width - kMargin : kMargin + i * (width - 2 * kMargin) / double(n - 1);
        geometry.points.emplace_back(x, y(series[i]));
    }
    if (lo || high) {
        // With only a lower reference the band reaches up to the top of the range.
        const double top = y(high.value_or(max));
        const double bottom = y(lo.value_or(min));
        geometry.band = QRectF(0, top, width, bottom - top);
        if (high)
            geometry.dashedYs.push_back(y(*high));
        // The 0 assumed under a lone upper reference bounds the band but gets no dashed line.
        if (low)
            geometry.dashedYs.push_back(y(*low));
    }
    return geometry;
}

SunweaveLine::SunweaveLine(QQuickItem* parent)
    : QQuickPaintedItem(parent) {
    setAntialiasing(true);
    connect(this, &SunweaveLine::changed, this, [this] { update(); });
}

void SunweaveLine::paint(QPainter* painter) {
    std::vector<double> series;
    for (const QVariant& value : m_series) {
        // Entries that are not numbers are dropped, and the rest are spaced evenly as if they had
        // not been there.
        if (const std::optional<double> number = numberOf(value))
            series.push_back(*number);
    }
    const SunweaveLineGeometry geometry =
        sunweaveLineGeometry(series, numberOf(m_low), numberOf(m_high), width(), height());
    if (geometry.points.empty())
        return;
    painter->setRenderHint(QPainter::Antialiasing);
    if (geometry.band) {
        QColor fill = kBand;
        fill.setAlpha(0x1A);
        painter->fillRect(*geometry.band, fill);
        QColor dash = kBand;
        dash.setAlpha(0x59);
        painter->setPen(QPen(dash, 1));
        for (const double y : geometry.dashedYs) {
            for (double x = 0; x < width(); x += 6)
                painter->drawLine(QPointF(x, y), QPointF(std::min(x + 3, width()), y));
        }
    }
    if (geometry.points.size() >= 2) {
        QPainterPath path(geometry.points.front());
        for (std::size_t i = 1; i < geometry.points.size(); ++i)
            path.lineTo(geometry.points[i]);
        QPen line(m_lineColor, 2);
        line.setJoinStyle(Qt::RoundJoin);
        painter->setPen(line);
        painter->drawPath(path);
        painter->setPen(Qt::NoPen);
        painter->setBrush(m_lineColor);
        // The last point is left out here, because it gets the larger dot in the tone colour
        // below.
        for (std::size_t i = 0; i + 1 < geometry.points.size(); ++i)
            painter->drawEllipse(geometry.points[i], 2.5, 2.5);
    }
    painter->setPen(Qt::NoPen);
    painter->setBrush(m_tone);
    painter->drawEllipse(geometry.points.back(), 4.5, 4.5);
}

} // namespace zivazivu

#include "moc_sunweave_line.cpp"
