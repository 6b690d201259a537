// The check-in card's night sky: the violet frame with its warm glow, seven
// stars and, on a narrow card asking the question, a crescent moon. Mirrored,
// the whole sky turns over so that the moon keeps to the corner the header
// leaves free.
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
    Q_PROPERTY(bool mirrored READ mirrored WRITE setMirrored NOTIFY moonChanged)
    // The moon's centre in the item's own coordinates.
    Q_PROPERTY(QPointF moonCentre READ moonCentre NOTIFY moonChanged)

public:
    explicit SleepSkyPainter(QQuickItem* parent = nullptr);

    bool moon() const { return m_moon; }
    void setMoon(bool moon);
    bool moonDrawn() const { return m_moon && width() < kSleepSkyWide; }
    bool mirrored() const { return m_mirrored; }
    void setMirrored(bool mirrored);
    QPointF moonCentre() const;

    void paint(QPainter* painter) override;

Q_SIGNALS:
    void moonChanged();

private:
    bool m_moon = true;
    bool m_mirrored = false;
};

} // namespace zivazivu
