// The streak seal's rosette: fourteen rounded lobes around a disc and a face,
// green, or grey while nothing has been noted today.
#pragma once

#include <QPainterPath>
#include <QQuickPaintedItem>
#include <QtQmlIntegration/qqmlintegration.h>

namespace zivazivu {

// Which optional steps a seal of side `size` draws: small seals leave out
// what would only blur at their size.
struct SealSteps {
    bool shadow;
    bool ticks;
    bool highlight;

    bool operator==(const SealSteps&) const = default;
};
SealSteps sealSteps(double size);
// The number's font size for a text of `characters` characters.
double sealNumberSize(double size, int characters);
// The lobed outline around `centre`, between 0.91 and 0.97 of `radius`.
QPainterPath sealOutline(QPointF centre, double radius);

class SealPainter : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool muted READ muted WRITE setMuted NOTIFY mutedChanged)
public:
    explicit SealPainter(QQuickItem* parent = nullptr);

    bool muted() const { return m_muted; }
    void setMuted(bool muted);
    // For the seal's number, which is not painted here.
    Q_INVOKABLE static double numberSize(double size, int characters) {
        return sealNumberSize(size, characters);
    }

    void paint(QPainter* painter) override;

Q_SIGNALS:
    void mutedChanged();

private:
    bool m_muted = false;
};

} // namespace zivazivu
