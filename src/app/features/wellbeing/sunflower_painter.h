// The sunflower of the wellbeing card: thirteen petals around a seed disc,
// turning once in 30 s and breathing four times per turn.
#pragma once

#include <QQuickPaintedItem>
#include <QtQmlIntegration/qqmlintegration.h>

namespace zivazivu {

// Where a flower that must not move stands still.
inline constexpr double kStillSunflower = 0.08;

// The petals' outer radius at `progress` of the turn, for a flower of radius R.
double petalOuterRadius(double radius, double progress);
// The progress to draw: the animation's, or the still point under reduced motion.
double sunflowerProgress(bool reduceMotion, double animated);

class SunflowerPainter : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double progress READ progress WRITE setProgress NOTIFY changed)
    Q_PROPERTY(bool dark READ dark WRITE setDark NOTIFY changed)
    // The platform's reduce-motion preference when the flower was shown.
    Q_PROPERTY(bool reduceMotion READ reduceMotion NOTIFY reduceMotionChanged)
public:
    explicit SunflowerPainter(QQuickItem* parent = nullptr);

    double progress() const { return m_progress; }
    void setProgress(double progress);
    bool dark() const { return m_dark; }
    void setDark(bool dark);
    bool reduceMotion() const { return m_reduceMotion; }

    // Reads the platform's preference again.
    Q_INVOKABLE void lookAgain();
    Q_INVOKABLE static double shown(bool reduceMotion, double animated) {
        return sunflowerProgress(reduceMotion, animated);
    }

    void paint(QPainter* painter) override;

Q_SIGNALS:
    void changed();
    void reduceMotionChanged();

private:
    double m_progress = 0;
    bool m_dark = false;
    bool m_reduceMotion = false;
};

} // namespace zivazivu
