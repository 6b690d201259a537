/*
 * Paints the sky in layers inside a rounded clip: the violet gradient, the warm glow, the stars
 * and last the moon. The layers are laid out for the unmirrored card only; mirroring flips the
 * painter beforehand. moonCentre() repeats that flip by hand for callers outside the painting, so
 * both have to agree on kMoonInset. The setters and a change of width emit moonChanged() and ask
 * for a repaint.
 */
#include "features/sleep/sleep_sky_painter.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <array>

namespace zivazivu {

namespace {

constexpr double kRadius = 24;
// The moon's centre, from the top right corner.
constexpr QPointF kMoonInset(34, 30);

struct Star {
    double x;
    double y;
    double radius;
};

// x and y are fractions of the card, the radius is in item units: on a card of 400 by 200 the
// first star sits at (248, 28) with radius 1.4.
constexpr std::array<Star, 7> kStars{{{0.62, 0.14, 1.4},
                                      {0.74, 0.30, 1.0},
                                      {0.84, 0.10, 1.2},
                                      {0.55, 0.32, 0.8},
                                      {0.93, 0.36, 0.9},
                                      {0.70, 0.06, 0.7},
                                      {0.47, 0.10, 0.9}}};

QColor withAlpha(QColor color, double alpha) {
    color.setAlphaF(float(alpha));
    return color;
}

void paintMoon(QPainter* painter, double w) {
    const QPointF centre(w - kMoonInset.x(), kMoonInset.y());
    // A soft halo: stacked circles stand in for the blur.
    for (int ring = 0; ring < 6; ++ring) {
        // The radii run from 20 to 32.5. All six circles overlap in the middle, adding up to an
        // alpha of about 0.12, and only the last reaches the rim, so the light fades outwards in
        // steps.
        painter->setBrush(withAlpha(Qt::white, 0.13 / 6));
        painter->drawEllipse(centre, 20.0 + ring * 2.5, 20.0 + ring * 2.5);
    }
    QPainterPath disc;
    disc.addEllipse(centre, 11, 11);
    QPainterPath bite;
    bite.addEllipse(centre + QPointF(5.5, -4), 9.5, 9.5);
    painter->setBrush(withAlpha(QColor(0xFD, 0xE6, 0x8A), 0.85));
    // Cutting the shifted circle out of the path, instead of painting over it, lets the sky and
    // halo show through the hollow of the crescent.
    painter->drawPath(disc.subtracted(bite));
}

} // namespace

SleepSkyPainter::SleepSkyPainter(QQuickItem* parent)
    : QQuickPaintedItem(parent) {
    setAntialiasing(true);
    // Width alone matters here: it moves the moon's centre and decides, at kSleepSkyWide, whether
    // the moon is drawn, while its distance from the top is fixed.
    connect(this, &QQuickItem::widthChanged, this, [this] {
        Q_EMIT moonChanged();
        update();
    });
}

void SleepSkyPainter::setMoon(bool moon) {
    if (moon == m_moon)
        return;
    m_moon = moon;
    Q_EMIT moonChanged();
    update();
}

void SleepSkyPainter::setMirrored(bool mirrored) {
    if (mirrored == m_mirrored)
        return;
    m_mirrored = mirrored;
    Q_EMIT moonChanged();
    update();
}

QPointF SleepSkyPainter::moonCentre() const {
    // At width 400 the centre is at x 366, or at 34 when mirrored.
    return {m_mirrored ? kMoonInset.x() : width() - kMoonInset.x(), kMoonInset.y()};
}

void SleepSkyPainter::paint(QPainter* painter) {
    const double w = width();
    const double h = height();
    if (w <= 0 || h <= 0)
        return;
    painter->setRenderHint(QPainter::Antialiasing);
    // Together the two calls map x to w - x; the scale alone would put the sky at negative x,
    // outside the item. They must precede the drawing, as a transform affects only what is drawn
    // after it.
    if (m_mirrored) {
        painter->translate(w, 0);
        painter->scale(-1, 1);
    }
    QPainterPath frame;
    frame.addRoundedRect(QRectF(0, 0, w, h), kRadius, kRadius);
    // fillRect below paints square corners; the clip rounds them.
    painter->setClipPath(frame);
    painter->setPen(Qt::NoPen);

    QLinearGradient sky(0, 0, w, h);
    sky.setColorAt(0, QColor(0x1E, 0x1B, 0x4B));
    sky.setColorAt(0.6, QColor(0x3B, 0x2A, 0x86));
    sky.setColorAt(1, QColor(0x6D, 0x3F, 0xA8));
    painter->fillRect(QRectF(0, 0, w, h), sky);

    // The centre lies just beyond the bottom right corner, and the radius follows the height: at
    // height 200 it is 220, so on a wide card the glow stays at the right.
    QRadialGradient glow(QPointF(1.02 * w, 1.15 * h), 1.1 * h);
    glow.setColorAt(0, withAlpha(QColor(0xFD, 0xBA, 0x74), 0.40));
    glow.setColorAt(0.5, withAlpha(QColor(0xF4, 0x72, 0xB6), 0.13));
    glow.setColorAt(1, withAlpha(QColor(0xF4, 0x72, 0xB6), 0));
    painter->fillRect(QRectF(0, 0, w, h), glow);

    painter->setBrush(withAlpha(Qt::white, 0.75));
    for (const Star& star : kStars)
        painter->drawEllipse(QPointF(star.x * w, star.y * h), star.radius, star.radius);

    if (moonDrawn())
        paintMoon(painter, w);
}

} // namespace zivazivu

#include "moc_sleep_sky_painter.cpp"
