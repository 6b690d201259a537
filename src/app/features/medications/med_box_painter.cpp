/*
 * Paints a medicine box from two colours, back to front: shadow, right side, top, front face,
 * coloured band, corner and outline. The setters ignore an unchanged colour; otherwise they store
 * it, signal the change and schedule a repaint. Nearly all lengths are shares of the box's width,
 * so the drawing scales with the item's width.
 */
#include "features/medications/med_box_painter.h"

#include "features/medications/med_palette.h"
#include "widgets/soft_shadow.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace zivazivu {

MedBoxPainter::MedBoxPainter(QQuickItem* parent)
    : QQuickPaintedItem(parent) {
    setAntialiasing(true);
}

void MedBoxPainter::setPrimary(const QColor& color) {
    if (color == m_primary)
        return;
    m_primary = color;
    Q_EMIT colorsChanged();
    update();
}

void MedBoxPainter::setSecondary(const QColor& color) {
    if (color == m_secondary)
        return;
    m_secondary = color;
    Q_EMIT colorsChanged();
    update();
}

void MedBoxPainter::paint(QPainter* p) {
    // The item's width is the box plus a bleed on both sides. An item 132 wide gives W = 132 /
    // 1.32 = 100, hence H = 78 and a front 82 wide, from x = 2 to 84.
    const double W = width() / (1 + 2 * kBleed);
    const double H = 0.78 * W;
    const double fw = 0.82 * W;
    const double m = 0.02 * W;
    const double x1 = 0.84 * W;
    const double y0 = 0.11 * H;
    const double y1 = 0.9 * H;
    // The band's left edge: for W = 100 it is 84 - 11.48 = 72.52.
    const double xb = x1 - 0.14 * fw;
    p->setRenderHint(QPainter::Antialiasing);
    p->setPen(Qt::NoPen);
    // From here on the origin is the box's top left corner. The bleed is a share of the width
    // vertically too, 16 both ways for W = 100.
    p->translate(kBleed * W, kBleed * W);

    QPainterPath shadow;
    shadow.addEllipse(QRectF(QPointF(0.06 * W, 0.88 * H), QPointF(0.96 * W, 1.02 * H)));
    // The blur is multiplied by the painter's horizontal scale, so it grows with the drawing: for
    // W = 100 it is 4.68 at scale 1 and 9.36 at scale 2.
    paintBlurredShape(*p, shadow, QColor::fromRgbF(0, 0, 0, 0.10f),
                      0.06 * H * p->transform().m11());

    const auto polygon = [p](std::initializer_list<QPointF> points, const QBrush& brush) {
        p->setBrush(brush);
        p->drawPolygon(QPolygonF(QList<QPointF>(points)));
    };

    QLinearGradient side(0, 0, 0, y1);
    side.setColorAt(0, MedPalette::darken(m_primary, 0.10));
    side.setColorAt(1, MedPalette::darken(m_primary, 0.26));
    polygon({{x1, y0}, {W, 0}, {W, 0.79 * H}, {x1, y1}}, side);

    QLinearGradient top(m, 0, W, 0);
    top.setColorAt(0, Qt::white);
    top.setColorAt(1, QColor(0xE6, 0xE6, 0xEA));
    polygon({{m, y0}, {x1, y0}, {W, 0}, {0.18 * W, 0}}, top);
    // Continues the band over the top face and so must be drawn after it. The shift of 0.16 W
    // equals W - x1, which keeps its left edge parallel to the box's right edge.
    polygon({{xb, y0}, {x1, y0}, {W, 0}, {xb + 0.16 * W, 0}}, MedPalette::lighten(m_primary, 0.08));

    QPainterPath front;
    const double r = 2.5;
    // A fixed radius that does not scale with the box. Only the left corners are rounded, since
    // the right edge must meet the side face without a gap.
    front.moveTo(m + r, y0);
    front.lineTo(x1, y0);
    front.lineTo(x1, y1);
    front.lineTo(m + r, y1);
    front.quadTo(m, y1, m, y1 - r);
    front.lineTo(m, y0 + r);
    front.quadTo(m, y0, m + r, y0);
    QLinearGradient face(m, y0, x1, y1);
    face.setColorAt(0, QColor(0xFC, 0xFC, 0xFD));
    face.setColorAt(1, QColor(0xF0, 0xF0, 0xF3));
    p->fillPath(front, face);

    QLinearGradient band(0, y0, 0, y1);
    band.setColorAt(0, m_primary);
    band.setColorAt(1, MedPalette::darken(m_primary, 0.06));
    p->fillRect(QRectF(QPointF(xb, y0), QPointF(x1, y1)), band);
    p->fillRect(QRectF(QPointF(xb - 0.018 * fw, y0), QPointF(xb, y1)), m_secondary);

    // Fading to the same colour at alpha 0 changes only the opacity along the gradient, not the
    // hue.
    QColor clear = m_secondary;
    clear.setAlpha(0);
    QLinearGradient corner(m, y0, m + 0.2 * fw, y0 + 0.22 * (y1 - y0));
    corner.setColorAt(0, m_secondary);
    corner.setColorAt(1, clear);
    polygon({{m, y0}, {m + 0.2 * fw, y0}, {m, y0 + 0.22 * (y1 - y0)}}, corner);

    // The last polygon left its gradient as the brush, and drawPath would fill the whole front
    // with it. Drawn last, the outline stays above the band and the corner.
    p->setBrush(Qt::NoBrush);
    p->setPen(QPen(QColor(0, 0, 0, 20), 0.6));
    p->drawPath(front);
}

} // namespace zivazivu

#include "moc_med_box_painter.cpp"
