// A one-second periodic tick on the injectable clock, so that the timers of
// the pregnancy tools advance in tests without waiting.
#pragma once

#include "core/clock.h"

#include <functional>
#include <memory>

namespace zivazivu {

class SecondTicker {
public:
    void start(std::function<void()> onTick);
    void stop();
    bool running() const { return m_call != nullptr; }

private:
    void schedule();

    std::function<void()> m_onTick;
    std::unique_ptr<ScheduledCall> m_call;
};

} // namespace zivazivu
