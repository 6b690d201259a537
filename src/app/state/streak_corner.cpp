/*
 * Keeps at most one card together with the completion its show() call waits on. Replacing the
 * card, closing it, losing the last host or destroying the corner all go through finish(), which
 * resumes that waiter. finish() emits nothing; callers announce the change, except the destructor.
 */
#include "state/streak_corner.h"

#include "state/shared_completion.h"

#include <QJSEngine>

namespace zivazivu {

StreakCorner& StreakCorner::instance() {
    static auto* shared = new StreakCorner(nullptr);
    return *shared;
}

StreakCorner* StreakCorner::create(QQmlEngine*, QJSEngine*) {
    QJSEngine::setObjectOwnership(&instance(), QJSEngine::CppOwnership);
    return &instance();
}

StreakCorner::StreakCorner(QObject* parent)
    : QObject(parent) {}

StreakCorner::~StreakCorner() {
    finish();
}

QCoro::Task<void> StreakCorner::show(JournalStreak streak, std::optional<StreakNoteInfo> note) {
    if (!hasHost())
        co_return;
    finish();
    auto gone = std::make_shared<SharedCompletion>();
    // Ids count up from 1, so 0 stays free to mean that no card is shown.
    m_card = Card{++m_lastId, std::move(streak), std::move(note), gone};
    Q_EMIT cardChanged();
    co_await gone->wait();
}

std::optional<JournalStreak> StreakCorner::streak() const {
    return m_card ? std::optional<JournalStreak>(m_card->streak) : std::nullopt;
}

std::optional<StreakNoteInfo> StreakCorner::note() const {
    return m_card ? m_card->note : std::nullopt;
}

void StreakCorner::attachHost() {
    ++m_hosts;
}

void StreakCorner::detachHost() {
    m_hosts = std::max(0, m_hosts - 1);
    // With two hosts attached, the first to leave keeps the card; the second ends it.
    if (m_hosts == 0 && m_card) {
        finish();
        Q_EMIT cardChanged();
    }
}

void StreakCorner::closed(int cardId) {
    if (!m_card || m_card->id != cardId)
        return;
    finish();
    Q_EMIT cardChanged();
}

void StreakCorner::finish() {
    if (!m_card)
        return;
    // The completion is taken out and the card removed first, because complete() resumes the
    // waiter at once and that code may look at the corner.
    const std::shared_ptr<SharedCompletion> gone = std::move(m_card->gone);
    m_card.reset();
    if (!gone->done())
        gone->complete();
}

} // namespace zivazivu

#include "moc_streak_corner.cpp"
