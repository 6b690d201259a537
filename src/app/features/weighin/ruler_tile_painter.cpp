/*
 * Paints one tile's ticks, labels the major ones, and tints each toward m_color by its distance
 * from m_value. A changed property emits changed, which the constructor links to update(), so
 * paint only reads the fields and needs no call from outside.
 */
#include "features/weighin/ruler_tile_painter.h"

#include "features/weighin/ruler_math.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace zivazivu {
namespace {

QColor blend(QColor from, const QColor& to, double amount) {
    return QColor::fromRgbF(from.redF() + (to.redF() - from.redF()) * amount,
                            from.greenF() + (to.greenF() - from.greenF()) * amount,
                            from.blueF() + (to.blueF() - from.blueF()) * amount,
                            from.alphaF() + (to.alphaF() - from.alphaF()) * amount);
}

} // namespace

RulerTilePainter::RulerTilePainter(QQuickItem* parent)
    : QQuickPaintedItem(parent) {
    setAntialiasing(true);
    connect(this, &RulerTilePainter::changed, this, [this] { update(); });
}

void RulerTilePainter::paint(QPainter* painter) {
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setRenderHint(QPainter::TextAntialiasing);
    const QColor grey = m_dark ? QColor(0x6E6E76) : QColor(0xB9B9C0);
    const QColor labelGrey = m_dark ? QColor(0xA1A1A8) : QColor(0x7C7C85);
    QFont regular(QStringLiteral("Inter"));
    regular.setPixelSize(14);
    regular.setWeight(QFont::Medium);
    QFont strong = regular;
    strong.setPixelSize(16);
    strong.setWeight(QFont::Bold);

    // The last tile also holds the closing tick.
    const int end =
        m_firstTick + kTicksPerTile > m_stepCount ? m_stepCount + 1 : m_firstTick + kTicksPerTile;
    // The end is exclusive. With 200 steps the tile at 0 stops before 128, and the tile at 128
    // ends at 201 because 256 is above 200, so it draws tick 200. With exactly 128 steps, tick 128
    // falls to a tile starting there.
    for (int i = std::max(0, m_firstTick); i < end; ++i) {
        const double x = m_origin + (i - m_firstTick) * kRulerPixelsPerStep;
        const double tickValue = m_from + i * m_step;
        // The distance is in the scale's units, not in steps, so how many ticks light up depends
        // on m_step.
        const double h = tickHighlight(std::abs(tickValue - m_value));
        const TickKind kind = tickKind(i);
        QColor base = grey;
        // Alpha is set before the blend, so a tick near the value gains opacity along with colour.
        base.setAlphaF(kind == TickKind::major ? 0.9 : 0.5);
        const double length = kind == TickKind::major ? 44 : kind == TickKind::medium ? 30 : 20;
        const double stroke = kind == TickKind::major ? 2.4 : kind == TickKind::medium ? 1.8 : 1.4;
        painter->setPen(QPen(blend(base, m_color, h), stroke, Qt::SolidLine, Qt::RoundCap));
        painter->drawLine(QPointF(x, 14), QPointF(x, 14 + length));
        if (kind != TickKind::major)
            continue;
        // The highlight is 1, 0.35 or 0, so only the full one makes a label bold.
        const bool lit = h > 0.9;
        painter->setFont(lit ? strong : regular);
        painter->setPen(lit ? m_color : labelGrey);
        const QString label = QString::number(static_cast<long long>(std::round(tickValue)));
        const QFontMetricsF metrics(painter->font());
        const double w = metrics.horizontalAdvance(label);
        painter->drawText(QRectF(x - w / 2 - 2, 66, w + 4, metrics.height()),
                          Qt::AlignHCenter | Qt::AlignTop, label);
    }
}

} // namespace zivazivu

#include "moc_ruler_tile_painter.cpp"
