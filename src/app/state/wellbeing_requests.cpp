/*
 * Relays requests for the overlay through openRequested and remembers today's notes for callers
 * without their own. m_known is keyed by local day and active person: readToday() replaces it,
 * reportSaved() adds to it, and known() checks the key, so a new day or person hides the old notes
 * without any reset.
 */
#include "state/wellbeing_requests.h"

#include "core/clock.h"
#include "models/server_time.h"
#include "services/mood_api.h"
#include "state/active_profile_state.h"

#include <QJSEngine>

#include <algorithm>

namespace zivazivu {

WellbeingRequests& WellbeingRequests::instance() {
    static auto* shared = new WellbeingRequests();
    return *shared;
}

WellbeingRequests* WellbeingRequests::create(QQmlEngine*, QJSEngine*) {
    QJSEngine::setObjectOwnership(&instance(), QJSEngine::CppOwnership);
    return &instance();
}

QCoro::Task<std::vector<MoodEntry>> WellbeingRequests::readToday() {
    // Keyed before the request, so the key describes what was asked for.
    Known asked = keyedNow();
    const std::pair<QDateTime, QDateTime> day = localDayBounds();
    std::vector<MoodEntry> entries = co_await MoodApi::list(day.first, day.second, 50);
    std::stable_sort(entries.begin(), entries.end(), [](const MoodEntry& a, const MoodEntry& b) {
        return a.createdAt > b.createdAt;
    });
    // An answer for another person or day than now's is not today's.
    if (asked.sameDayAndPerson(keyedNow())) {
        asked.notes = entries;
        instance().m_known = std::move(asked);
    }
    co_return entries;
}

int WellbeingRequests::open(const QRectF& origin) {
    return open(origin, known());
}

int WellbeingRequests::open(const QRectF& origin, std::vector<MoodEntry> today) {
    // Notes and number are set before the signal, so a directly connected slot already sees this
    // request's values.
    m_today = std::move(today);
    ++m_request;
    Q_EMIT openRequested(origin);
    return m_request;
}

void WellbeingRequests::reportSaved(const MoodEntry& entry) {
    // Under an outdated key the list starts empty, so notes of another day or person do not mix
    // with this one. Inserting at the front keeps the newest first.
    if (!knownHolds())
        m_known = keyedNow();
    m_known.notes.insert(m_known.notes.begin(), entry);
    Q_EMIT saved(entry);
}

std::vector<MoodEntry> WellbeingRequests::known() const {
    return knownHolds() ? m_known.notes : std::vector<MoodEntry>{};
}

WellbeingRequests::Known WellbeingRequests::keyedNow() {
    const std::optional<PatientProfile>& active = ActiveProfileState::instance().active();
    return {{},
            Clock::instance().now().toLocalTime().date(),
            active ? std::optional(active->id) : std::nullopt};
}

} // namespace zivazivu

#include "moc_wellbeing_requests.cpp"
