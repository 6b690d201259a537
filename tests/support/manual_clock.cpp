#include "support/manual_clock.h"

#include <QTest>

#include <algorithm>

namespace zivazivu::testing {

class ManualClock::Handle final : public ScheduledCall {
public:
    Handle(ManualClock& clock, std::pair<QDateTime, std::uint64_t> key)
        : m_clock(clock)
        , m_alive(clock.m_alive)
        , m_key(std::move(key)) {}
    ~Handle() override {
        if (*m_alive)
            m_clock.m_calls.erase(m_key);
    }

private:
    ManualClock& m_clock;
    std::shared_ptr<bool> m_alive;
    std::pair<QDateTime, std::uint64_t> m_key;
};

ManualClock::ManualClock(QDateTime start)
    : m_now(std::move(start)) {}

ManualClock::~ManualClock() {
    *m_alive = false;
    if (m_installed)
        Clock::setInstance(nullptr);
}

std::unique_ptr<ScheduledCall> ManualClock::callAfter(std::chrono::milliseconds delay,
                                                      std::function<void()> callback) {
    auto key = std::make_pair(m_now.addMSecs(std::max<qint64>(delay.count(), 0)), m_nextId++);
    m_calls.emplace(key, std::move(callback));
    return std::make_unique<Handle>(*this, key);
}

void ManualClock::advance(std::chrono::milliseconds by) {
    const QDateTime end = m_now.addMSecs(by.count());
    while (!m_calls.empty() && m_calls.begin()->first.first <= end) {
        auto due = m_calls.extract(m_calls.begin());
        m_now = due.key().first;
        due.mapped()();
    }
    m_now = end;
}

bool ManualClock::waitForCallIn(std::chrono::milliseconds delay,
                                std::chrono::milliseconds timeout) {
    return QTest::qWaitFor(
        [&] {
            const QDateTime due = m_now.addMSecs(delay.count());
            return std::any_of(m_calls.begin(), m_calls.end(),
                               [&](const auto& call) { return call.first.first == due; });
        },
        static_cast<int>(timeout.count()));
}

void ManualClock::install() {
    m_installed = true;
    Clock::setInstance(this);
}

} // namespace zivazivu::testing
