/*
 * Draws the whole chart anew in each paint() from the properties QML has set. The point maps are
 * first turned into ChartPoints, a ChartScale is built from them and the item's size, and the
 * layers are then painted back to front: band, grid, line, dots, bubble and dates. The order
 * matters, since later layers cover earlier ones and the painter's pen, brush and font carry over
 * from step to step.
 */
#include "features/medical_history/record_sections/chart_painter.h"

#include "features/medical_history/clinical_theme.h"
#include "features/medical_history/record_palette.h"
#include "features/medical_history/record_sections/chart_geometry.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include <optional>

namespace zivazivu {
namespace {

// An undefined, null or non-numeric property gives none, so that a missing bound is not taken for
// 0.
std::optional<double> bound(const QVariant& value) {
    bool ok = false;
    const double v = value.toDouble(&ok);
    return value.isValid() && !value.isNull() && ok ? std::optional<double>(v) : std::nullopt;
}

QFont interFont(double pixels, int weight) {
    QFont font(QStringLiteral("Inter"));
    // Pixel sizes are whole numbers, so the 10.5 asked for by the labels becomes 11.
    font.setPixelSize(qRound(pixels));
    font.setWeight(QFont::Weight(weight));
    return font;
}

QColor withOpacity(QColor color, double opacity) {
    color.setAlphaF(float(opacity));
    return color;
}

} // namespace

ChartPainter::ChartPainter(QQuickItem* parent)
    : QQuickPaintedItem(parent) {
    setAntialiasing(true);
    // All properties share this one signal, so a change to any of them schedules a repaint.
    connect(this, &ChartPainter::changed, this, [this] { update(); });
}

void ChartPainter::paint(QPainter* painter) {
    std::vector<ChartPoint> points;
    for (const QVariant& item : points_) {
        const QVariantMap map = item.toMap();
        points.push_back({map.value(QStringLiteral("at")).toDateTime(),
                          map.value(QStringLiteral("value")).toDouble()});
    }
    // Without this, points.front() and points.back() below would read from an empty vector.
    if (points.empty())
        return;
    const double w = width();
    const double h = height();
    const auto low = bound(low_);
    const auto high = bound(high_);
    const ChartScale scale(points, low, high, w, h);
    const double left = scale.plotLeft();
    const double right = scale.plotRight();
    painter->setRenderHint(QPainter::Antialiasing);
    // Label positions are worked out as left edges, which must hold in a right-to-left interface
    // too.
    painter->setLayoutDirection(Qt::LeftToRight);

    // One bound alone draws no band, though it still widens the scale.
    if (low && high) {
        const QColor band = dark_ ? withOpacity(QColor(0xB3, 0x9D, 0xFA), 0.10)
                                  : withOpacity(QColor(0x4C, 0x1D, 0x95), 0.06);
        painter->fillRect(QRectF(QPointF(left, scale.y(*high)), QPointF(right, scale.y(*low))),
                          band);
    }

    const QFont small = interFont(10.5, 500);
    const QFontMetricsF smallMetrics(small);
    painter->setFont(small);
    for (double value : scale.gridValues()) {
        const double y = scale.y(value);
        painter->setPen(QPen(hairline_, 0.6));
        painter->drawLine(QPointF(left, y), QPointF(right, y));
        const QString label = fmtNum(value);
        painter->setPen(tertiary_);
        const double labelWidth = smallMetrics.horizontalAdvance(label);
        // Labels end at x = 32, 8 short of the plot, and the baseline is shifted so that the text
        // is centred on its grid line.
        painter->drawText(
            QPointF(32 - labelWidth, y + (smallMetrics.ascent() - smallMetrics.descent()) / 2),
            label);
    }

    if (points.size() >= 2) {
        QPainterPath line;
        line.moveTo(scale.at(points.front()));
        for (size_t i = 1; i < points.size(); ++i)
            line.lineTo(scale.at(points[i]));
        painter->strokePath(
            line, QPen(withOpacity(text_, 0.35), 1.3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    }
    painter->setPen(Qt::NoPen);
    // Stops before the last point, which gets a larger accent dot below. Each dot is a
    // surface-coloured disc under a smaller one, which leaves a gap between dot and line.
    for (size_t i = 0; i + 1 < points.size(); ++i) {
        const QPointF p = scale.at(points[i]);
        painter->setBrush(surface_);
        painter->drawEllipse(p, 4.2, 4.2);
        painter->setBrush(text_);
        painter->drawEllipse(p, 3.0, 3.0);
    }
    const QPointF last = scale.at(points.back());
    painter->setBrush(surface_);
    painter->drawEllipse(last, 6.5, 6.5);
    painter->setBrush(RecordPalette::accent(dark_));
    painter->drawEllipse(last, 4.5, 4.5);

    const QString value =
        unit_.isEmpty() ? fmtNum(points.back().value) : fmtNum(points.back().value) + u' ' + unit_;
    const QFont bold = interFont(11, 700);
    const QFontMetricsF boldMetrics(bold);
    const QRectF bubble = bubbleRect(
        last, QSizeF(boldMetrics.horizontalAdvance(value), boldMetrics.height()), left, right);
    // The pen is still Qt::NoPen from the dots, so the bubble has no outline.
    painter->setBrush(inverse_);
    painter->drawRoundedRect(bubble, 8, 8);
    painter->setFont(bold);
    painter->setPen(onInverse_);
    // The offsets of 8 and 4 are half of the 16 and 8 that bubbleRect() adds to the text size;
    // change them together.
    painter->drawText(QPointF(bubble.left() + 8, bubble.top() + 4 + boldMetrics.ascent()), value);

    painter->setFont(small);
    painter->setPen(tertiary_);
    for (int index : dateLabelIndices(int(points.size()))) {
        const QString label = fmtShort(points[size_t(index)].at);
        const double labelWidth = smallMetrics.horizontalAdvance(label);
        const double x = clampedLeft(scale.x(points[size_t(index)].at), labelWidth, left, right);
        // Raising the baseline by the descent keeps the tails of letters inside the item.
        painter->drawText(QPointF(x, h - smallMetrics.descent()), label);
    }
}

} // namespace zivazivu

#include "moc_chart_painter.cpp"
