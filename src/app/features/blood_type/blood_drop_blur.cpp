/*
 * Paints a blurred oval or drop outline inside the item, leaving a margin for the blur to fade in.
 * Each setter ignores an equal value; a real change sends the shared signal and asks for a
 * repaint, without which the old picture would stay.
 */
#include "features/blood_type/blood_drop_blur.h"

#include "features/blood_type/blood_drop_geometry.h"
#include "widgets/soft_shadow.h"

#include <QPainter>

namespace zivazivu {

BloodDropBlur::BloodDropBlur(QQuickItem* parent)
    : QQuickPaintedItem(parent) {
    setAntialiasing(true);
}

void BloodDropBlur::setColor(const QColor& color) {
    if (color == m_color)
        return;
    m_color = color;
    Q_EMIT looksChanged();
    update();
}

void BloodDropBlur::setBlur(double blur) {
    if (blur == m_blur)
        return;
    m_blur = blur;
    Q_EMIT looksChanged();
    update();
}

void BloodDropBlur::setOval(bool oval) {
    if (oval == m_oval)
        return;
    m_oval = oval;
    Q_EMIT looksChanged();
    update();
}

void BloodDropBlur::paint(QPainter* painter) {
    // With a blur of 8 the margin is 24 on each side, so a 100 by 100 item leaves 52 by 52 for the
    // shape, and one of 48 or less paints nothing.
    const double margin = 3 * m_blur;
    const QRectF inside = boundingRect().adjusted(margin, margin, -margin, -margin);
    if (inside.isEmpty())
        return;
    QPainterPath shape;
    if (m_oval)
        shape.addEllipse(inside);
    else
        shape = BloodDropGeometry::dropPath(inside.width()).translated(inside.topLeft());
    // dropPath starts at the origin, hence the shift above. The blur is multiplied by the
    // painter's horizontal scale: 8 at a scale of 2 becomes 16.
    paintBlurredShape(*painter, shape, m_color, m_blur * painter->transform().m11());
}

} // namespace zivazivu
