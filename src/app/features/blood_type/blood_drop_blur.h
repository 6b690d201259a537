// A soft blurred shape under the drop: its navy shadow (an oval) or its red
// glow (the drop's outline). Painted once at its size; the drop breathes and
// brightens it by scale and opacity, so a frame never blurs anew. The shape
// keeps `blur` × 3 from the item's edges, where the blur fades out.
#pragma once

#include <QColor>
#include <QQuickPaintedItem>
#include <QtQmlIntegration/qqmlintegration.h>

namespace zivazivu {

class BloodDropBlur : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY looksChanged)
    Q_PROPERTY(double blur READ blur WRITE setBlur NOTIFY looksChanged)
    Q_PROPERTY(bool oval READ oval WRITE setOval NOTIFY looksChanged)

public:
    explicit BloodDropBlur(QQuickItem* parent = nullptr);

    QColor color() const { return m_color; }
    void setColor(const QColor& color);
    double blur() const { return m_blur; }
    void setBlur(double blur);
    bool oval() const { return m_oval; }
    void setOval(bool oval);

    void paint(QPainter* painter) override;

Q_SIGNALS:
    void looksChanged();

private:
    QColor m_color = Qt::black;
    double m_blur = 8;
    bool m_oval = false;
};

} // namespace zivazivu
