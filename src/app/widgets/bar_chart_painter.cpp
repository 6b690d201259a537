/*
 * Lays out a list of points as bars and draws them in a chart 96 px high. barChartGeometry works
 * from plain numbers alone; paint reads the points, measures their labels, asks for the geometry,
 * then draws bars, labels and the goal line in that order, so the line lies on top. Values, labels
 * and bars share the index of their point, which paint relies on to find a bar's highlight and
 * text.
 */
#include "widgets/bar_chart_painter.h"

#include <QPainter>
#include <QTextLayout>
#include <QVariantMap>

#include <algorithm>
#include <cmath>

namespace zivazivu {
namespace {

constexpr double kLabelBand = 14;
constexpr double kLabelGap = 3;
const QColor kHighlight(0xD9, 0x77, 0x06);

// The height of a label's line in `font`, with the fonts it falls back on
// for a script the font lacks (Arabic stands taller than Latin).
double lineHeight(const QString& text, const QFont& font) {
    // One line is laid out without a width limit just to read its height; an empty layout that
    // yields no line counts as 0.
    QTextLayout layout(text, font);
    layout.beginLayout();
    const QTextLine line = layout.createLine();
    layout.endLayout();
    return line.isValid() ? line.height() : 0;
}

} // namespace

BarGeometry barChartGeometry(const std::vector<double>& values, double width, double height,
                             std::optional<double> goal, double labelBand) {
    BarGeometry geometry;
    const auto n = static_cast<int>(values.size());
    if (n == 0)
        return geometry;
    double top = *std::max_element(values.begin(), values.end());
    // A goal above the highest value sets the scale, so that its line stays inside the chart.
    if (goal && *goal > top)
        top = *goal;
    // With nothing above zero the scale becomes 1, which avoids a division by zero and gives zero
    // values flat bars.
    if (top <= 0)
        top = 1;
    // Gaps lie only between bars: 7 bars in 300 px leave (300 - 6 * 6) / 7, about 37.7 px each.
    geometry.gap = n >= 15 ? 2 : 6;
    const double w = (width - (n - 1) * geometry.gap) / n;
    geometry.radius = std::min(w / 2, 6.0);
    const double chart = height - labelBand;
    for (int i = 0; i < n; ++i) {
        // The 4 px stay free above the highest bar: with height 96 and a band of 14 the chart is
        // 82, so the top value is 78 high.
        const double h = values[i] / top * (chart - 4);
        geometry.bars.emplace_back(i * (w + geometry.gap), chart - h, w, h);
        // From 8 bars on only every fifth is labelled: 0, 5, 10 and so on.
        if (n < 8 || i % 5 == 0)
            geometry.labelled.push_back(i);
    }
    // Same scale as the bars: goal 80 under a top of 100 gives 82 - 0.8 * 78 = 19.6.
    if (goal)
        geometry.goalY = chart - *goal / top * (chart - 4);
    return geometry;
}

BarChartPainter::BarChartPainter(QQuickItem* parent)
    : QQuickPaintedItem(parent) {
    setAntialiasing(true);
    setImplicitHeight(96);
    connect(this, &BarChartPainter::changed, this, [this] { update(); });
}

void BarChartPainter::paint(QPainter* painter) {
    std::vector<double> values;
    QStringList labels;
    for (const QVariant& point : points_) {
        const QVariantMap map = point.toMap();
        values.push_back(map.value(QStringLiteral("value")).toDouble());
        labels.append(map.value(QStringLiteral("label")).toString());
    }
    QFont font = painter->font();
    font.setPixelSize(9);
    // The labels' band is as tall as their lines, so that none is cut at
    // the chart's foot.
    double band = kLabelBand;
    for (const QString& label : labels)
        band = std::max(band, std::ceil(lineHeight(label, font)) + kLabelGap);
    const std::optional<double> goal = goal_ > 0 ? std::optional(goal_) : std::nullopt;
    const BarGeometry geometry = barChartGeometry(values, width(), 96, goal, band);
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(Qt::NoPen);
    for (size_t i = 0; i < geometry.bars.size(); ++i) {
        const bool highlight = points_[i].toMap().value(QStringLiteral("highlight")).toBool();
        painter->setBrush(highlight ? kHighlight : color_);
        painter->drawRoundedRect(geometry.bars[i], geometry.radius, geometry.radius);
    }
    painter->setFont(font);
    painter->setPen(labelColor_);
    const double chart = 96 - band;
    for (int i : geometry.labelled) {
        const QRectF bar = geometry.bars[i];
        const double slot = bar.width() + geometry.gap;
        // Half a gap on each side of the bar, so neighbouring label boxes meet without
        // overlapping.
        const QRectF box(bar.center().x() - slot / 2, chart + kLabelGap, slot, band - kLabelGap);
        painter->drawText(box, Qt::AlignHCenter | Qt::AlignTop | Qt::TextSingleLine, labels[i]);
    }
    if (geometry.goalY) {
        const double y = *geometry.goalY;
        painter->setPen(QPen(labelColor_, 1));
        for (double x = 0; x < width(); x += 6)
            painter->drawLine(QPointF(x, y), QPointF(std::min(x + 3, width()), y));
        if (!goalLabel_.isEmpty())
            painter->drawText(QPointF(2, y - 11 + 9), goalLabel_);
    }
}

} // namespace zivazivu

#include "moc_bar_chart_painter.cpp"
