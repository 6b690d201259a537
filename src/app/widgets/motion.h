// The shared motion: press feedback, entrances and state changes.
#pragma once

#include <QObject>
#include <QVariantList>
#include <QtQmlIntegration/qqmlintegration.h>

#include <chrono>

namespace zivazivu {

// The entrance delay of the item at `index`: 40 ms per item, unclamped.
constexpr std::chrono::milliseconds staggerFor(int index) {
    return std::chrono::milliseconds(40) * index;
}

class Motion : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(int pressDuration MEMBER pressDuration CONSTANT)
    Q_PROPERTY(double pressedScale MEMBER pressedScale CONSTANT)
    Q_PROPERTY(int stateDuration MEMBER stateDuration CONSTANT)
    Q_PROPERTY(int entranceDuration MEMBER entranceDuration CONSTANT)
    Q_PROPERTY(double entranceRise MEMBER entranceRise CONSTANT)
    Q_PROPERTY(QVariantList entranceCurve MEMBER entranceCurve CONSTANT)
    Q_PROPERTY(QVariantList statCurve MEMBER statCurve CONSTANT)
    Q_PROPERTY(QVariantList easeInOut MEMBER easeInOut CONSTANT)
    Q_PROPERTY(QVariantList easeInOutCubic MEMBER easeInOutCubic CONSTANT)
    Q_PROPERTY(QVariantList easeOutCubic MEMBER easeOutCubic CONSTANT)
    // The platform's reduce-motion preference: looping decorations stand still.
    Q_PROPERTY(bool reduced READ reduced CONSTANT)
    // Whether looping decorations run now: motion not reduced, and the
    // window shown to a user who gave input lately (LoopGate). They pause
    // on it, so that they go on where they stood.
    Q_PROPERTY(bool looping READ looping NOTIFY loopingChanged)

public:
    explicit Motion(QObject* parent = nullptr);

    const int pressDuration = 180;
    const double pressedScale = 0.97;
    const int stateDuration = 180;
    const int entranceDuration = 420;
    const double entranceRise = 10;
    // Bezier control points in the form Easing.BezierSpline takes
    // (the end point 1,1 closes each list).
    const QVariantList entranceCurve{0.22, 0.68, 0.32, 1.0, 1.0, 1.0};
    const QVariantList statCurve{0.3, 0.7, 0.4, 1.0, 1.0, 1.0};
    const QVariantList easeInOut{0.42, 0.0, 0.58, 1.0, 1.0, 1.0};
    const QVariantList easeInOutCubic{0.645, 0.045, 0.355, 1.0, 1.0, 1.0};
    const QVariantList easeOutCubic{0.215, 0.61, 0.355, 1.0, 1.0, 1.0};

    // The eased value of `progress` (0 to 1) on one of the curves above,
    // for drawings that follow a curve frame by frame.
    Q_INVOKABLE static double eased(const QVariantList& curve, double progress);

    static bool reduced();
    static bool looping();

    Q_INVOKABLE static int staggerFor(int index) {
        return static_cast<int>(zivazivu::staggerFor(index).count());
    }

Q_SIGNALS:
    void loopingChanged();
};

} // namespace zivazivu
