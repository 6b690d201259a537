/*
 * Evaluates easing curves and combines the reduce-motion preference with the loop gate to tell
 * whether decorations loop.
 */
#include "widgets/motion.h"

#include "core/reduce_motion.h"
#include "widgets/loop_gate.h"

#include <QEasingCurve>
#include <QPointF>

#include <algorithm>

namespace zivazivu {

Motion::Motion(QObject* parent)
    : QObject(parent) {
    // Relays each change of the gate, even when reduced motion keeps looping() false throughout.
    connect(&LoopGate::instance(), &LoopGate::openChanged, this, &Motion::loopingChanged);
}

double Motion::eased(const QVariantList& curve, double progress) {
    // Two control points and an end point make six numbers; a list of another length leaves
    // progress as given, unclamped.
    if (curve.size() != 6)
        return progress;
    QEasingCurve easing(QEasingCurve::BezierSpline);
    easing.addCubicBezierSegment(QPointF(curve[0].toDouble(), curve[1].toDouble()),
                                 QPointF(curve[2].toDouble(), curve[3].toDouble()),
                                 QPointF(curve[4].toDouble(), curve[5].toDouble()));
    return easing.valueForProgress(std::clamp(progress, 0.0, 1.0));
}

bool Motion::reduced() {
    return ReduceMotion::isInstalled() && ReduceMotion::instance().reduced();
}

bool Motion::looping() {
    return !reduced() && LoopGate::instance().open();
}

} // namespace zivazivu

#include "moc_motion.cpp"
