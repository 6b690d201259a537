// The ring of EnergyBalance: the track, then protein, carbs and fat by their
// energy, clockwise from the top, antialiased.
#pragma once

#include <QColor>
#include <QQuickPaintedItem>
#include <QtQmlIntegration/qqmlintegration.h>

namespace zivazivu {

class EnergyRingPainter : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double proteinG MEMBER m_proteinG NOTIFY changed)
    Q_PROPERTY(double carbsG MEMBER m_carbsG NOTIFY changed)
    Q_PROPERTY(double fatG MEMBER m_fatG NOTIFY changed)
    Q_PROPERTY(QColor trackColor MEMBER m_trackColor NOTIFY changed)

public:
    explicit EnergyRingPainter(QQuickItem* parent = nullptr);

    void paint(QPainter* painter) override;

Q_SIGNALS:
    void changed();

private:
    double m_proteinG = 0;
    double m_carbsG = 0;
    double m_fatG = 0;
    QColor m_trackColor{0xF1, 0xF1, 0xF4};
};

} // namespace zivazivu
