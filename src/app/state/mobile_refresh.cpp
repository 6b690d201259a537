/*
 * Collapses a burst of bumps into one delayed signal.
 */
#include "state/mobile_refresh.h"

namespace zivazivu {

MobileRefresh& MobileRefresh::instance() {
    static MobileRefresh refresh;
    return refresh;
}

void MobileRefresh::bump(QVariant symptom) {
    if (symptom.isValid())
        m_latestSymptom = std::move(symptom);
    if (m_pending)
        return;
    m_pending = Clock::instance().callAfter(kDebounce, [this] {
        // Disarmed before the signal, so that a bump made by a listener arms a new call.
        m_pending.reset();
        Q_EMIT refreshed();
    });
}

} // namespace zivazivu

#include "moc_mobile_refresh.cpp"
