#include "state/conditions_state.h"

namespace zivazivu {

ConditionsState& ConditionsState::instance() {
    static ConditionsState state;
    return state;
}

void ConditionsState::invalidate() {
    m_stale = true;
    Q_EMIT changed();
}

} // namespace zivazivu

#include "moc_conditions_state.cpp"
