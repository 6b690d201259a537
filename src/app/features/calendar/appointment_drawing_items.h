// The two drawings as scene items. Each repaints only when its colour or
// one of its flags changes, or when it is resized.
#pragma once

#include "features/calendar/appointment_drawings.h"

#include <QQuickPaintedItem>
#include <QtQmlIntegration/qqmlintegration.h>

namespace zivazivu {

class DrawingItem : public QQuickPaintedItem {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY lookChanged)
    Q_PROPERTY(bool dark READ dark WRITE setDark NOTIFY lookChanged)
public:
    explicit DrawingItem(QQuickItem* parent = nullptr);

    QColor color() const { return m_look.color; }
    void setColor(const QColor& color);
    bool dark() const { return m_look.dark; }
    void setDark(bool dark);
    // How many times it painted: a rebuild with the same look adds none.
    int paints() const { return m_paints; }

Q_SIGNALS:
    void lookChanged();

protected:
    void setFlag(bool flag);
    const DrawingLook& look() const { return m_look; }
    void counted() { ++m_paints; }

private:
    void change(DrawingLook look);

    DrawingLook m_look{QColor(0x25, 0x63, 0xEB), false, false};
    int m_paints = 0;
};

class DoctorAvatar : public zivazivu::DrawingItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool lab READ lab WRITE setLab NOTIFY lookChanged)
public:
    explicit DoctorAvatar(QQuickItem* parent = nullptr);
    bool lab() const { return look().flag; }
    void setLab(bool lab) { setFlag(lab); }
    void paint(QPainter* painter) override;
};

class MapSketch : public zivazivu::DrawingItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool dimmed READ dimmed WRITE setDimmed NOTIFY lookChanged)
public:
    explicit MapSketch(QQuickItem* parent = nullptr);
    bool dimmed() const { return look().flag; }
    void setDimmed(bool dimmed) { setFlag(dimmed); }
    void paint(QPainter* painter) override;
};

} // namespace zivazivu
