// The location step's map picture: blocks, water, a park, streets and a
// gradient route, with a pin whose halo swells and fades with the pulse.
#pragma once

#include <QQuickPaintedItem>
#include <QtQmlIntegration/qqmlintegration.h>

namespace zivazivu {

// The halo of a pulse t (0 to 1) on a map of the given width.
struct PinHalo {
    double radius;
    double opacity;
};
PinHalo pinHalo(double t, double width);

class LocationMapPainter : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool dark MEMBER m_dark NOTIFY changed)
    Q_PROPERTY(double pulse MEMBER m_pulse NOTIFY changed)
    Q_PROPERTY(double radius MEMBER m_radius NOTIFY changed)
public:
    explicit LocationMapPainter(QQuickItem* parent = nullptr);

    void paint(QPainter* painter) override;

Q_SIGNALS:
    void changed();

private:
    bool m_dark = false;
    double m_pulse = 0;
    double m_radius = 0;
};

} // namespace zivazivu
