/*
 * Paints a stylised map with a route and a pulsing pin, not real map data. paint() works from back
 * to front: ground, blocks, water, park, streets, road, route, halos and pin, so a later layer
 * covers an earlier one. Positions are fractions of the item's size, while line widths and corner
 * radii inside the map stay fixed. The changed signal schedules a repaint, which reads the dark
 * flag, the radius and the pulse again.
 */
#include "features/onboarding/location_map_painter.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

namespace zivazivu {
namespace {

struct MapColours {
    // coloursFor() fills these by position, so both palettes must follow this order.
    QColor ground, block, water, park, street, road;
};

MapColours coloursFor(bool dark) {
    if (dark)
        return {QColor(0x1B2333), QColor(0x243047), QColor(0x1E3A5F),
                QColor(0x1F3D33), QColor(0x2E3A52), QColor(0x3A4866)};
    // Street and road are both white here, so only their widths, 4 and 14, tell them apart.
    return {QColor(0xEEF2F7), QColor(0xE2E8F0), QColor(0xBFDBFE),
            QColor(0xC8EBD3), QColor(0xFFFFFF), QColor(0xFFFFFF)};
}

} // namespace

// As t goes from 0 to 1 the halo doubles in radius and fades out. At width 300 it starts at radius
// 30 with opacity 0.22, is 45 and 0.11 halfway, and ends at 60 and 0.
PinHalo pinHalo(double t, double width) {
    return {(0.1 + 0.1 * t) * width, 0.22 * (1 - t)};
}

LocationMapPainter::LocationMapPainter(QQuickItem* parent)
    : QQuickPaintedItem(parent) {
    setAntialiasing(true);
    connect(this, &LocationMapPainter::changed, this, [this] { update(); });
}

void LocationMapPainter::paint(QPainter* painter) {
    const double w = width();
    const double h = height();
    const MapColours colours = coloursFor(m_dark);
    painter->setRenderHint(QPainter::Antialiasing);
    QPainterPath frame;
    frame.addRoundedRect(QRectF(0, 0, w, h), m_radius, m_radius);
    // Clips all later drawing to the rounded frame, so shapes that run to the edges do not fill
    // the corners.
    painter->setClipPath(frame);
    painter->fillRect(QRectF(0, 0, w, h), colours.ground);

    painter->setPen(Qt::NoPen);
    painter->setBrush(colours.block);
    for (const QRectF& block : {QRectF(0.06, 0.08, 0.28, 0.22), QRectF(0.40, 0.06, 0.22, 0.18),
                                QRectF(0.62, 0.62, 0.30, 0.26), QRectF(0.30, 0.66, 0.22, 0.20)})
        painter->drawRoundedRect(
            QRectF(block.x() * w, block.y() * h, block.width() * w, block.height() * h), 10, 10);

    QPainterPath water;
    water.moveTo(0, 0.55 * h);
    water.cubicTo(0.18 * w, 0.62 * h, 0.20 * w, 0.85 * h, 0.42 * w, h);
    // Closes the curve through the bottom left corner, which makes the water fill that corner.
    water.lineTo(0, h);
    water.closeSubpath();
    painter->setBrush(colours.water);
    painter->drawPath(water);

    painter->setBrush(colours.park);
    painter->drawRoundedRect(QRectF(0.70 * w, 0.08 * h, 0.24 * w, 0.30 * h), 18, 18);

    QPen street(colours.street, 4, Qt::SolidLine, Qt::RoundCap);
    painter->setPen(street);
    painter->drawLine(QPointF(0.36 * w, 0), QPointF(0.36 * w, h));
    painter->drawLine(QPointF(0, 0.34 * h), QPointF(w, 0.30 * h));
    painter->drawLine(QPointF(0.58 * w, 0.56 * h), QPointF(w, 0.58 * h));

    QPainterPath road;
    road.moveTo(0.08 * w, 0.92 * h);
    // The first curve ends at (0.52, 0.50), the point where the pin stands; moving one means
    // moving the other.
    road.cubicTo(0.30 * w, 0.70 * h, 0.40 * w, 0.52 * h, 0.52 * w, 0.50 * h);
    road.cubicTo(0.70 * w, 0.48 * h, 0.80 * w, 0.30 * h, 0.96 * w, 0.12 * h);
    painter->setPen(QPen(colours.road, 14, Qt::SolidLine, Qt::RoundCap));
    // Without this the park brush would fill the area enclosed by the open road path.
    painter->setBrush(Qt::NoBrush);
    painter->drawPath(road);
    painter->drawLine(QPointF(0.52 * w, 0), QPointF(0.60 * w, h));

    QLinearGradient brand(QPointF(0, h), QPointF(w, 0));
    brand.setColorAt(0, QColor(0x22B8E8));
    brand.setColorAt(0.5, QColor(0x2563EB));
    brand.setColorAt(1, QColor(0x7C3AED));
    painter->setPen(QPen(QBrush(brand), 5, Qt::SolidLine, Qt::RoundCap));
    // The same path again at width 5 over 14 leaves a 4.5 wide road edge on both sides of the
    // route.
    painter->drawPath(road);

    const QPointF pin(0.52 * w, 0.50 * h);
    const QColor accent(0x2563EB);
    painter->setPen(Qt::NoPen);
    QColor fixedHalo = accent;
    fixedHalo.setAlphaF(0.16f);
    painter->setBrush(fixedHalo);
    // Both radii use the width, so the halo stays a circle in an item that is not square. It
    // equals the swelling halo's radius at pulse 0.
    painter->drawEllipse(pin, 0.1 * w, 0.1 * w);
    const PinHalo halo = pinHalo(m_pulse, w);
    QColor swelling = accent;
    swelling.setAlphaF(float(halo.opacity));
    painter->setBrush(swelling);
    painter->drawEllipse(pin, halo.radius, halo.radius);

    const double size = 0.075 * w;
    QPainterPath drop;
    // The drop's tip is on the pin point, and negative y goes up. At width 300 the size is 22.5,
    // so the drop reaches 49.5 above the tip.
    drop.moveTo(pin);
    drop.cubicTo(pin + QPointF(-size * 0.9, -size * 1.1), pin + QPointF(-size * 0.8, -size * 2.2),
                 pin + QPointF(0, -size * 2.2));
    drop.cubicTo(pin + QPointF(size * 0.8, -size * 2.2), pin + QPointF(size * 0.9, -size * 1.1),
                 pin);
    QColor shadow(0, 0, 0, 60);
    painter->setBrush(shadow);
    // Drawn before the drop, so only the part shifted down by 3 shows.
    painter->drawPath(drop.translated(0, 3));
    QLinearGradient pinFill(pin + QPointF(0, -size * 2.2), pin);
    pinFill.setColorAt(0, QColor(0x22B8E8));
    pinFill.setColorAt(1, QColor(0x7C3AED));
    painter->setBrush(pinFill);
    painter->drawPath(drop);
    painter->setBrush(Qt::white);
    painter->drawEllipse(pin + QPointF(0, -size * 1.45), size * 0.32, size * 0.32);
}

} // namespace zivazivu

#include "moc_location_map_painter.cpp"
