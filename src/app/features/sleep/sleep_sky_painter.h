// The check-in card's night sky: the violet frame with its warm glow, seven
// stars and, on a narrow card asking the question, a crescent moon.
#pragma once

#include <QQuickPaintedItem>
#include <QtQmlIntegration/qqmlintegration.h>

namespace zivazivu {

// The moon sits where the tiles are not: only below this width.
constexpr double kSleepSkyWide = 640;

class SleepSkyPainter : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool moon READ moon WRITE setMoon NOTIFY moonChanged)
    // Whether the moon is drawn at the current width.
    Q_PROPERTY(bool moonDrawn READ moonDrawn NOTIFY moonChanged)

public:
    explicit SleepSkyPainter(QQuickItem* parent = nullptr);

    bool moon() const { return m_moon; }
    void setMoon(bool moon);
    bool moonDrawn() const { return m_moon && width() < kSleepSkyWide; }

    void paint(QPainter* painter) override;

Q_SIGNALS:
    void moonChanged();

private:
    bool m_moon = true;
};

} // namespace zivazivu
