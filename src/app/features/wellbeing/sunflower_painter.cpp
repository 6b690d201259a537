/*
 * Paints a turning flower from one number, the progress of its turn. The setters store a value and
 * ask for a repaint only when it differs, and paint() derives angle, petal length and shading from
 * the progress, so equal progress gives an equal picture. Layers go from back to front: glow,
 * petals, seed disc, seeds.
 */
#include "features/wellbeing/sunflower_painter.h"

#include "core/reduce_motion.h"

#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>
#include <numbers>

namespace zivazivu {

namespace {

constexpr double kGoldenAngle = 2.399963229728653;

QColor blend(const QColor& from, const QColor& to, double t) {
    return QColor::fromRgbF(static_cast<float>(from.redF() + (to.redF() - from.redF()) * t),
                            static_cast<float>(from.greenF() + (to.greenF() - from.greenF()) * t),
                            static_cast<float>(from.blueF() + (to.blueF() - from.blueF()) * t));
}

} // namespace

double petalOuterRadius(double radius, double progress) {
    const double theta = progress * 2 * std::numbers::pi;
    // The factor swings between 0.965 and 1.035, so the radius stays between about 0.897 and 0.963
    // of the flower's. At progress 1/16 the sine is 1 and the petals are longest; progress 0 and 1
    // agree, so a repeated turn shows no jump.
    return 0.93 * radius * (1 + 0.035 * std::sin(4 * theta));
}

double sunflowerProgress(bool reduceMotion, double animated) {
    return reduceMotion ? kStillSunflower : animated;
}

SunflowerPainter::SunflowerPainter(QQuickItem* parent)
    : QQuickPaintedItem(parent) {
    setAntialiasing(true);
    lookAgain();
}

void SunflowerPainter::setProgress(double progress) {
    if (progress == m_progress)
        return;
    m_progress = progress;
    Q_EMIT changed();
    update();
}

void SunflowerPainter::setDark(bool dark) {
    if (dark == m_dark)
        return;
    m_dark = dark;
    Q_EMIT changed();
    update();
}

// Does not repaint: paint() reads only the progress and the darkness. The still point shows once
// the caller passes the result of shown() on as progress.
void SunflowerPainter::lookAgain() {
    const bool reduced = ReduceMotion::isInstalled() && ReduceMotion::instance().reduced();
    if (reduced == m_reduceMotion)
        return;
    m_reduceMotion = reduced;
    Q_EMIT reduceMotionChanged();
}

void SunflowerPainter::paint(QPainter* painter) {
    const double R = std::min(width(), height()) / 2;
    if (R <= 0)
        return;
    const QPointF c(width() / 2, height() / 2);
    const double theta = m_progress * 2 * std::numbers::pi;
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(Qt::NoPen);

    const QColor amber(0xF59E0B);
    QRadialGradient glow(c, R);
    QColor glowCentre = amber;
    glowCentre.setAlphaF(m_dark ? 0.3F : 0.2F);
    QColor glowEdge = amber;
    // The edge keeps the amber hue and loses only its opacity, so the glow fades out within the
    // item.
    glowEdge.setAlphaF(0);
    glow.setColorAt(0, glowCentre);
    glow.setColorAt(1, glowEdge);
    painter->setBrush(glow);
    painter->drawEllipse(c, R, R);

    const double r0 = 0.34 * R;
    const double r1 = petalOuterRadius(R, m_progress);
    const double b = 0.4 * (r1 - r0);
    const double m = (r0 + r1) / 2;
    // One petal is built pointing up from the origin, then rotated into each of the 13 places. A
    // quadratic curve reaches half of its control offset, so the petal is b wide at its middle.
    QPainterPath petal;
    petal.moveTo(0, -r0);
    petal.quadTo(b, -m, 0, -r1);
    petal.quadTo(-b, -m, 0, -r0);
    petal.closeSubpath();
    for (int i = 0; i < 13; ++i) {
        const double a = 2 * std::numbers::pi * i / 13 + theta;
        // The angle includes the turn, so the light stays fixed on the screen while petals pass
        // through it: plain amber at the upper left, palest at the lower right, where a is 135
        // degrees clockwise from the top.
        QColor colour =
            blend(amber, QColor(0xFFD972), (std::sin(a - std::numbers::pi / 4) + 1) / 2);
        if (m_dark)
            colour.setAlphaF(0.92F);
        painter->save();
        painter->translate(c);
        painter->rotate(a * 180 / std::numbers::pi);
        painter->fillPath(petal, colour);
        painter->restore();
    }

    QRadialGradient seeds(c, 1.05 * r0);
    seeds.setColorAt(0, QColor(m_dark ? 0x8A5A1E : 0x9A6420));
    seeds.setColorAt(1, QColor(m_dark ? 0x4A2F0C : 0x5B3A10));
    painter->setBrush(seeds);
    painter->drawEllipse(c, 1.05 * r0, 1.05 * r0);

    QColor seed(0xFFE0A3);
    seed.setAlphaF(0.55F);
    painter->setBrush(seed);
    for (int k = 1; k <= 22; ++k) {
        const double angle = k * kGoldenAngle + theta;
        // The square root spreads the seeds evenly over the area instead of crowding the middle.
        // The outermost, k = 22, lies at 0.323 R and reaches 0.351 R, still inside the disc of
        // 0.357 R.
        const double distance = 0.95 * r0 * std::sqrt(k / 22.0);
        painter->drawEllipse(c + distance * QPointF(std::cos(angle), std::sin(angle)), 0.028 * R,
                             0.028 * R);
    }
}

} // namespace zivazivu

#include "moc_sunflower_painter.cpp"
