/*
 * Keeps what a drawing depends on in one value and passes it, with the item's size, to the paint
 * functions. Setters copy that value, alter one field and hand it to change(), which alone stores
 * it, signals and schedules a repaint.
 */
#include "features/calendar/appointment_drawing_items.h"

namespace zivazivu {

DrawingItem::DrawingItem(QQuickItem* parent)
    : QQuickPaintedItem(parent) {
    setAntialiasing(true);
}

void DrawingItem::change(DrawingLook look) {
    // An equal look stops here, so a binding that writes the same value again neither repaints nor
    // signals.
    if (look == m_look)
        return;
    m_look = std::move(look);
    Q_EMIT lookChanged();
    update();
}

void DrawingItem::setColor(const QColor& color) {
    DrawingLook look = m_look;
    look.color = color;
    change(std::move(look));
}

void DrawingItem::setDark(bool dark) {
    DrawingLook look = m_look;
    look.dark = dark;
    change(std::move(look));
}

void DrawingItem::setFlag(bool flag) {
    DrawingLook look = m_look;
    look.flag = flag;
    change(std::move(look));
}

DoctorAvatar::DoctorAvatar(QQuickItem* parent)
    : DrawingItem(parent) {
    setImplicitSize(84, 84);
}

void DoctorAvatar::paint(QPainter* painter) {
    counted();
    paintDoctor(*painter, size(), look());
}

MapSketch::MapSketch(QQuickItem* parent)
    : DrawingItem(parent) {}

void MapSketch::paint(QPainter* painter) {
    counted();
    paintMap(*painter, size(), look());
}

} // namespace zivazivu

#include "moc_appointment_drawing_items.cpp"
