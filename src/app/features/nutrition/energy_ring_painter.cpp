/*
 * Draws a ring from grams of protein, carbs and fat: paint() turns the grams into energies, lets
 * ringArcs divide the circle and strokes one arc per returned segment over the track. A property
 * change emits changed(), which schedules a repaint. Without any energy only the track shows.
 */
#include "features/nutrition/energy_ring_painter.h"

#include "features/nutrition/nutrition_charts.h"

#include <QPainter>

#include <numbers>

namespace zivazivu {

namespace {

constexpr double kInset = 7;
constexpr double kStroke = 14;
const QColor kSegmentColors[] = {QColor(0x3B, 0x82, 0xF6), QColor(0xF5, 0x9E, 0x0B),
                                 QColor(0xEC, 0x48, 0x99)};

// QPainter's arcs run counter-clockwise from three o'clock in 1/16 degree.
int sixteenths(double radians) {
    return int(std::lround(radians * 180 / std::numbers::pi * 16));
}

} // namespace

EnergyRingPainter::EnergyRingPainter(QQuickItem* parent)
    : QQuickPaintedItem(parent) {
    setAntialiasing(true);
    connect(this, &EnergyRingPainter::changed, this, [this] { update(); });
}

void EnergyRingPainter::paint(QPainter* painter) {
    const double side = std::min(width(), height());
    // The pen is centred on the circle, so the inset has to be half the stroke for the outer edge
    // to stay inside the item.
    const QRectF circle(kInset, kInset, side - 2 * kInset, side - 2 * kInset);
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setBrush(Qt::NoBrush);
    painter->setPen(QPen(m_trackColor, kStroke, Qt::SolidLine, Qt::FlatCap));
    painter->drawEllipse(circle);
    // Kcal at 4, 4 and 9 per gram, in the order of kSegmentColors, which arc.segment indexes.
    const std::array<double, 3> energies{m_proteinG * 4, m_carbsG * 4, m_fatG * 9};
    for (const RingArc& arc : ringArcs(energies)) {
        painter->setPen(QPen(kSegmentColors[arc.segment], kStroke, Qt::SolidLine, Qt::FlatCap));
        // From the top (a quarter turn back), clockwise: negative spans.
        painter->drawArc(circle, sixteenths(std::numbers::pi / 2 - arc.start),
                         -sixteenths(arc.span));
    }
}

} // namespace zivazivu

#include "moc_energy_ring_painter.cpp"
