// One stretch of the tape's ticks and labels. The tape is cut into tiles so
// that a scale of 43,648 px never needs one texture that wide; each tile
// repaints only when the value, colour, brightness or scale changes. A tile
// draws its own ticks from `origin` on, and is wider than its stretch so that
// labels and the last tick may reach past its edges.
#pragma once

#include <QColor>
#include <QQuickPaintedItem>
#include <QtQmlIntegration/qqmlintegration.h>

namespace zivazivu {

class RulerTilePainter : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double from MEMBER m_from NOTIFY changed)
    Q_PROPERTY(double stepSize MEMBER m_step NOTIFY changed)
    Q_PROPERTY(int stepCount MEMBER m_stepCount NOTIFY changed)
    Q_PROPERTY(int firstTick MEMBER m_firstTick NOTIFY changed)
    Q_PROPERTY(double origin MEMBER m_origin NOTIFY changed)
    Q_PROPERTY(double value MEMBER m_value NOTIFY changed)
    Q_PROPERTY(QColor color MEMBER m_color NOTIFY changed)
    Q_PROPERTY(bool dark MEMBER m_dark NOTIFY changed)
public:
    static constexpr int kTicksPerTile = 128;

    explicit RulerTilePainter(QQuickItem* parent = nullptr);

    void paint(QPainter* painter) override;

Q_SIGNALS:
    void changed();

private:
    double m_from = 0;
    double m_step = 1;
    int m_stepCount = 0;
    int m_firstTick = 0;
    double m_origin = 0;
    double m_value = 0;
    QColor m_color;
    bool m_dark = false;
};

} // namespace zivazivu
