/*
 * Holds the ruler's scale and hands scroll offsets to a tracker, whose optional answers become
 * signals or, as return values, NaN. A scroll goes from started through moved to ended or
 * abandoned, and the setters all meet in setScale.
 */
#include "features/weighin/weight_ruler_state.h"

#include "features/weighin/ruler_tile_painter.h"

#include <limits>

namespace zivazivu {

WeightRulerState::WeightRulerState(QObject* parent)
    : QObject(parent) {}

int WeightRulerState::ticksPerTile() {
    return RulerTilePainter::kTicksPerTile;
}

void WeightRulerState::setFrom(double from) {
    setScale({from, m_scale.to, m_scale.step});
}

void WeightRulerState::setTo(double to) {
    setScale({m_scale.from, to, m_scale.step});
}

void WeightRulerState::setStepSize(double step) {
    // A zero, negative or NaN step is ignored and the old one stays.
    if (step > 0)
        setScale({m_scale.from, m_scale.to, step});
}

void WeightRulerState::setScale(RulerScale scale) {
    if (scale.from == m_scale.from && scale.to == m_scale.to && scale.step == m_scale.step)
        return;
    m_scale = scale;
    // The tracker has its own scale, so it is updated before the signal lets listeners read
    // either.
    m_tracker.setScale(scale);
    Q_EMIT scaleChanged();
}

void WeightRulerState::started() {
    m_tracker.start();
    Q_EMIT movingChanged();
}

void WeightRulerState::moved(double offset) {
    if (const std::optional<double> value = m_tracker.update(offset))
        Q_EMIT reported(*value);
}

double WeightRulerState::ended(double offset) {
    const RulerTracker::End end = m_tracker.end(offset);
    // Sent after the tracker has ended, so listeners read its new `moving`, and before any final
    // value is reported.
    Q_EMIT movingChanged();
    if (end.report)
        Q_EMIT reported(*end.report);
    return end.glideTo.value_or(std::numeric_limits<double>::quiet_NaN());
}

void WeightRulerState::abandoned() {
    m_tracker.abandon();
    Q_EMIT movingChanged();
}

double WeightRulerState::follow(double value, double offset) const {
    return m_tracker.follow(value, offset).value_or(std::numeric_limits<double>::quiet_NaN());
}

} // namespace zivazivu

#include "moc_weight_ruler_state.cpp"
