// The medicine box drawn in its two colours: a white box seen from the front
// and a little from above and the right, a coloured band at its right edge.
// The texts on its front are laid over it by the view. The item reaches
// `bleed` (a share of the box's width) beyond the box on every side, so that
// the blurred shadow is not cut at the box's edge.
#pragma once

#include <QColor>
#include <QQuickPaintedItem>
#include <QtQmlIntegration/qqmlintegration.h>

namespace zivazivu {

class MedBoxPainter : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QColor primary READ primary WRITE setPrimary NOTIFY colorsChanged)
    Q_PROPERTY(QColor secondary READ secondary WRITE setSecondary NOTIFY colorsChanged)
    Q_PROPERTY(double bleed READ bleed CONSTANT)
public:
    static constexpr double kBleed = 0.16;

    explicit MedBoxPainter(QQuickItem* parent = nullptr);

    QColor primary() const { return m_primary; }
    void setPrimary(const QColor& color);
    QColor secondary() const { return m_secondary; }
    void setSecondary(const QColor& color);
    static double bleed() { return kBleed; }

    void paint(QPainter* painter) override;

Q_SIGNALS:
    void colorsChanged();

private:
    QColor m_primary = QColor(0x25, 0x63, 0xEB);
    QColor m_secondary = QColor(0x60, 0xA5, 0xFA);
};

} // namespace zivazivu
