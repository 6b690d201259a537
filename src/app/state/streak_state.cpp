#include "state/streak_state.h"

#include "core/error_text.h"
#include "services/mood_api.h"
#include "state/active_profile_state.h"

#include <QLoggingCategory>

namespace zivazivu {
namespace {
Q_LOGGING_CATEGORY(lcStreak, "zivazivu.streak")

std::optional<qint64> activeId() {
    const std::optional<PatientProfile>& active = ActiveProfileState::instance().active();
    return active ? std::optional<qint64>(active->id) : std::nullopt;
}
} // namespace

StreakState& StreakState::instance() {
    static StreakState* state = new StreakState();
    return *state;
}

StreakState::StreakState()
    : m_fetch([] { return StreakApi::get(); }) {
    connect(&ActiveProfileState::instance(), &ActiveProfileState::changed, this, [this] {
        if (activeId() == m_personId)
            return;
        m_value.reset();
        Q_EMIT changed();
    });
}

std::optional<JournalStreak> StreakState::value() const {
    return activeId() == m_personId ? m_value : std::nullopt;
}

void StreakState::setFetch(Fetch fetch) {
    m_fetch = std::move(fetch);
    m_value.reset();
}

QCoro::Task<void> StreakState::show() {
    if (!value()) {
        const std::optional<qint64> person = activeId();
        try {
            JournalStreak streak = co_await m_fetch();
            m_value = std::move(streak);
            m_personId = person;
            Q_EMIT changed();
        } catch (...) {
            qCWarning(lcStreak).noquote() << "streak: " + errorText(std::current_exception());
        }
    }
    if (value())
        Q_EMIT cardRequested();
}

} // namespace zivazivu

#include "moc_streak_state.cpp"
