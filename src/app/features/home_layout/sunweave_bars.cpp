/*
 * Scales a series of numbers into bar rectangles and paints them as rounded bars. paint()
 * recomputes the geometry from the current properties and item size at each call.
 */
#include "features/home_layout/sunweave_bars.h"

#include <QPainter>

#include <algorithm>

namespace zivazivu {

std::vector<QRectF> sunweaveBarsGeometry(const std::vector<double>& series, double width,
                                         double height) {
    std::vector<QRectF> bars;
    if (series.empty())
        return bars;
    // A series with nothing above 0 ends here, which also keeps the division below from dividing
    // by 0.
    const double top = std::max(0.0, *std::max_element(series.begin(), series.end()));
    if (top <= 0)
        return bars;
    const double n = double(series.size());
    // Width 44 with the series {2, 4} gives w = (44 - 4) / 2 = 20, so the bars start at 0 and 24.
    const double w = (width - 4 * (n - 1)) / n;
    for (std::size_t i = 0; i < series.size(); ++i) {
        const double h = std::clamp(series[i] / top * height, 3.0, height);
        bars.emplace_back(i * (w + 4), height - h, w, h);
    }
    return bars;
}

SunweaveBars::SunweaveBars(QQuickItem* parent)
    : QQuickPaintedItem(parent) {
    setAntialiasing(true);
    // The properties are plain members without setters, so this connection is what brings a
    // repaint after a change.
    connect(this, &SunweaveBars::changed, this, [this] { update(); });
}

void SunweaveBars::paint(QPainter* painter) {
    std::vector<double> series;
    for (const QVariant& value : m_series)
        series.push_back(value.toDouble());
    const std::vector<QRectF> bars = sunweaveBarsGeometry(series, width(), height());
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(Qt::NoPen);
    for (std::size_t i = 0; i < bars.size(); ++i) {
        const bool highlighted =
            m_highlight.contains(QVariant(int(i))) || m_highlight.contains(QVariant(double(i)));
        painter->setBrush(highlighted ? m_tone : m_barColor);
        painter->drawRoundedRect(bars[i], 3, 3);
    }
}

} // namespace zivazivu

#include "moc_sunweave_bars.cpp"
