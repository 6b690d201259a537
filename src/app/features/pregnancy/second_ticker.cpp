/*
 * Chains one-shot calls a second apart until stop drops the pending one.
 */
#include "features/pregnancy/second_ticker.h"

namespace zivazivu {

void SecondTicker::start(std::function<void()> onTick) {
    m_onTick = std::move(onTick);
    schedule();
}

void SecondTicker::stop() {
    m_call.reset();
}

void SecondTicker::schedule() {
    m_call = Clock::instance().callAfter(std::chrono::seconds(1), [this] {
        // Scheduled before the callback, so that a stop made inside it cancels the next tick.
        schedule();
        m_onTick();
    });
}

} // namespace zivazivu
