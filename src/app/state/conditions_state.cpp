/*
 * Keeps one cached list of conditions and lets loads that overlap share a request. load() answers
 * from the cache, else waits for a running request of the current generation, else asks the
 * server; invalidate() raises the generation to keep older answers out.
 */
#include "state/conditions_state.h"

#include "core/error_text.h"
#include "services/conditions_api.h"
#include "state/shared_completion.h"

#include <QLoggingCategory>

namespace zivazivu {

namespace {
Q_LOGGING_CATEGORY(lcConditions, "zivazivu.conditions")
} // namespace

// Shared between the load that asks and those that wait, so the result outlives the reset of
// m_running.
struct ConditionsState::Running {
    quint64 generation = 0;
    SharedCompletion done;
    std::vector<ConditionEntry> result;
};

ConditionsState& ConditionsState::instance() {
    static ConditionsState state;
    return state;
}

// QCoro's co_return moves from any non-const lvalue it is given, so every
// shared list leaves here as a local copy.
QCoro::Task<std::vector<ConditionEntry>> ConditionsState::load() {
    if (m_items) {
        std::vector<ConditionEntry> cached = *m_items;
        co_return cached;
    }
    // A request begun before an invalidate is not joined, as its answer may be outdated.
    if (m_running && m_running->generation == m_generation) {
        const std::shared_ptr<Running> running = m_running;
        co_await running->done.wait();
        std::vector<ConditionEntry> shared = running->result;
        co_return shared;
    }
    const auto running = std::make_shared<Running>();
    running->generation = m_generation;
    m_running = running;
    std::optional<std::vector<ConditionEntry>> loaded;
    try {
        loaded = co_await ConditionsApi::list();
    } catch (...) {
        qCWarning(lcConditions).noquote()
            << "the conditions could not be loaded:" << errorText(std::current_exception());
    }
    const bool current = running->generation == m_generation;
    // After an invalidate a newer load may hold the slot, and keeps it.
    if (m_running == running)
        m_running.reset();
    if (loaded && current) {
        m_items = *loaded;
        Q_EMIT changed();
    }
    // A failed or outdated load answers with whatever is cached by now, else with an empty list.
    running->result = m_items.value_or(std::vector<ConditionEntry>{});
    std::vector<ConditionEntry> result = running->result;
    // Completed after the result is set, because the waiters read it on waking.
    running->done.complete();
    co_return result;
}

std::vector<ConditionEntry> ConditionsState::active() const {
    std::vector<ConditionEntry> active;
    for (const ConditionEntry& entry : m_items.value_or(std::vector<ConditionEntry>{}))
        if (entry.isActive)
            active.push_back(entry);
    return active;
}

void ConditionsState::invalidate() {
    m_items.reset();
    ++m_generation;
    Q_EMIT changed();
}

} // namespace zivazivu

#include "moc_conditions_state.cpp"
