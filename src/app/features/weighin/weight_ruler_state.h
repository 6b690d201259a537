// The tape of WeightRuler: its scale and what a scroll of it reports.
#pragma once

#include "features/weighin/ruler_math.h"

#include <QObject>
#include <QtQmlIntegration/qqmlintegration.h>

namespace zivazivu {

class WeightRulerState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double from READ from WRITE setFrom NOTIFY scaleChanged)
    Q_PROPERTY(double to READ to WRITE setTo NOTIFY scaleChanged)
    Q_PROPERTY(double stepSize READ stepSize WRITE setStepSize NOTIFY scaleChanged)
    Q_PROPERTY(int stepCount READ stepCount NOTIFY scaleChanged)
    Q_PROPERTY(double scaleWidth READ scaleWidth NOTIFY scaleChanged)
    Q_PROPERTY(bool moving READ moving NOTIFY movingChanged)
    // How many steps one painted tile of the tape holds.
    Q_PROPERTY(int ticksPerTile READ ticksPerTile CONSTANT)
public:
    explicit WeightRulerState(QObject* parent = nullptr);

    double from() const { return m_scale.from; }
    double to() const { return m_scale.to; }
    double stepSize() const { return m_scale.step; }
    void setFrom(double from);
    void setTo(double to);
    void setStepSize(double step);
    int stepCount() const { return m_scale.stepCount(); }
    double scaleWidth() const { return m_scale.width(); }
    bool moving() const { return m_tracker.moving(); }
    static int ticksPerTile();

    Q_INVOKABLE double offsetOf(double value) const { return m_scale.offsetOf(value); }
    Q_INVOKABLE void started();
    Q_INVOKABLE void moved(double offset);
    // The offset to glide to, or NaN when the value was reported.
    Q_INVOKABLE double ended(double offset);
    Q_INVOKABLE void abandoned();
    // The offset to animate to for the owner's value, or NaN.
    Q_INVOKABLE double follow(double value, double offset) const;

Q_SIGNALS:
    void scaleChanged();
    void movingChanged();
    void reported(double value);

private:
    void setScale(RulerScale scale);

    RulerScale m_scale{100, 230, 1};
    RulerTracker m_tracker{m_scale};
};

} // namespace zivazivu
