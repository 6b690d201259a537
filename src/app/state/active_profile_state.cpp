/*
 * Holds the account's people, their summaries and the active person, and announces changes through
 * changed(). A load joins the running request or starts a numbered attempt; the answer, a failure
 * or the deadline, whichever comes first, settles it in finishAttempt, which asks for the
 * summaries after a successful list. clear() raises m_generation, so that answers requested before
 * it are not applied. A selection takes effect in memory first, then in the store, then on the
 * server, and failures of the last two are only logged.
 */
#include "state/active_profile_state.h"

#include "core/network/active_profile_source.h"
#include "core/preferences_store.h"
#include "services/profiles_api.h"
#include "state/log.h"
#include "state/shared_completion.h"

namespace zivazivu {
namespace {

// Bounds the list request by a timer, and the summaries by the age of their answer on arrival.
constexpr std::chrono::seconds kRequestLimit{12};

ActiveProfileState::Services apiServices() {
    return {&ProfilesApi::list, &ProfilesApi::summaries, &ProfilesApi::activate};
}

} // namespace

QString toString(ProfilesLoad load) {
    switch (load) {
    case ProfilesLoad::idle:
        return QStringLiteral("ProfilesLoad.idle");
    case ProfilesLoad::loading:
        return QStringLiteral("ProfilesLoad.loading");
    case ProfilesLoad::ready:
        return QStringLiteral("ProfilesLoad.ready");
    case ProfilesLoad::error:
        return QStringLiteral("ProfilesLoad.error");
    }
    return {};
}

ActiveProfileState& ActiveProfileState::instance() {
    static ActiveProfileState* state = [] {
        auto* shared = new ActiveProfileState(apiServices());
        // The callback reads m_active at each call, so it follows every selection; the captured
        // pointer stays valid because the shared state is never deleted.
        ActiveProfileSource::set([shared]() -> std::optional<qint64> {
            if (shared->m_active)
                return shared->m_active->id;
            return std::nullopt;
        });
        return shared;
    }();
    return *state;
}

ActiveProfileState::ActiveProfileState(Services services, PreferencesStore* store, QObject* parent)
    : QObject(parent)
    , m_services(std::move(services))
    , m_store(store) {}

ActiveProfileState::~ActiveProfileState() = default;

PreferencesStore& ActiveProfileState::store() const {
    return m_store ? *m_store : PreferencesStore::instance();
}

std::optional<PatientProfile> ActiveProfileState::find(qint64 id) const {
    for (const PatientProfile& profile : m_profiles) {
        if (profile.id == id)
            return profile;
    }
    return std::nullopt;
}

std::optional<PatientProfile> ActiveProfileState::preferred() const {
    if (m_profiles.isEmpty())
        return std::nullopt;
    // The remembered person wins while still listed, then the one marked active, then the primary,
    // then the first. With people 3 (primary) and 7 (active) and a remembered 9, the search for 9
    // finds nothing and 7 is returned.
    if (m_lastId) {
        if (std::optional<PatientProfile> last = find(*m_lastId))
            return last;
    }
    for (const PatientProfile& profile : m_profiles) {
        if (profile.isActive)
            return profile;
    }
    for (const PatientProfile& profile : m_profiles) {
        if (profile.isPrimary)
            return profile;
    }
    return m_profiles.first();
}

QCoro::Task<void> ActiveProfileState::load(bool force, std::optional<QString> ownerUid) {
    if (ownerUid && ownerUid != m_ownerUid) {
        // An empty state without an owner has nothing to drop; one that had an owner, or was
        // filled without one, is emptied first.
        if (m_ownerUid || !m_profiles.isEmpty() || m_active)
            co_await clear();
        // Set after the clear, which resets the owner.
        m_ownerUid = ownerUid;
    }
    const std::shared_ptr<SharedCompletion> pending = startOrJoin(force);
    if (pending)
        co_await pending->wait();
}

std::shared_ptr<SharedCompletion> ActiveProfileState::startOrJoin(bool force) {
    // A forced load also joins the running request instead of starting a second one.
    if (m_inflight)
        return m_inflight;
    // Null tells load() that there is nothing to wait for.
    if (m_status == ProfilesLoad::ready && !force)
        return nullptr;
    auto pending = std::make_shared<SharedCompletion>();
    m_inflight = pending;
    const quint64 attempt = ++m_lastAttempt;
    const int generation = m_generation;
    m_attempts.insert(attempt, pending);
    m_status = ProfilesLoad::loading;
    // The slot and the attempt are in place before the signal, so a listener that calls load()
    // from it joins this attempt.
    Q_EMIT changed();
    try {
        const QVariant stored = store().value(QLatin1String(kLastProfileKey));
        bool numeric = false;
        const qint64 last = stored.toLongLong(&numeric);
        m_lastId = stored.isValid() && numeric ? std::optional<qint64>(last) : std::nullopt;
    } catch (const std::exception& error) {
        qCWarning(lcProfiles).noquote() << "ActiveProfileState.load failed:" << error.what();
        // A store that cannot be read ends the attempt before the server is asked.
        finishAttempt(attempt, generation, nullptr);
        return pending;
    }
    // The deadline is registered before the request starts: a request that ends at once must find
    // it there to remove it.
    m_deadlines.insert(
        attempt, Clock::instance().callAfter(kRequestLimit, [this, attempt, generation] {
            qCWarning(lcProfiles) << "ActiveProfileState.load: no answer within 12 s";
            // The call running now is released only by the next one to expire.
            m_expired = m_deadlines.take(attempt);
            finishAttempt(attempt, generation, nullptr);
        }));
    fetchPeople(attempt, generation);
    return pending;
}

QCoro::Task<void> ActiveProfileState::fetchPeople(quint64 attempt, int generation) {
    std::optional<std::vector<PatientProfile>> people;
    try {
        people = co_await m_services.list();
    } catch (const std::exception& error) {
        qCWarning(lcProfiles).noquote() << "ActiveProfileState.load failed:" << error.what();
    }
    // Null means failure, while an empty list counts as an answer. The list lives in this
    // coroutine's frame, so the pointer holds for the whole call.
    finishAttempt(attempt, generation, people ? &*people : nullptr);
}

void ActiveProfileState::finishAttempt(quint64 attempt, int generation,
                                       const std::vector<PatientProfile>* people) {
    // Taking the entry lets an attempt end only once: an answer that comes after the deadline
    // finds nothing here and is dropped.
    const std::shared_ptr<SharedCompletion> pending = m_attempts.take(attempt);
    if (!pending)
        return;
    m_deadlines.remove(attempt);
    // A clear may have let a newer load take the slot meanwhile: that one
    // keeps it.
    if (m_inflight == pending)
        m_inflight.reset();
    // After a clear the attempt belongs to a former generation: it changes no people and no
    // status, and only wakes its waiters.
    if (generation == m_generation) {
        if (people) {
            m_profiles = QList<PatientProfile>(people->begin(), people->end());
            // The listed copy of the active person replaces the held one, so
            // that a renamed person reads the new name everywhere.
            if (m_active)
                m_active = find(m_active->id);
            m_status = ProfilesLoad::ready;
        } else {
            // A failed refresh keeps the people already held and stays ready; it is an error only
            // when there are none to show.
            m_status = m_profiles.isEmpty() ? ProfilesLoad::error : ProfilesLoad::ready;
        }
        Q_EMIT changed();
        if (people)
            loadSummaries(generation);
    }
    // Outside the generation check, so that callers from before a clear are released too, and
    // last, so that they resume with the new state in place.
    pending->complete();
}

QCoro::Task<void> ActiveProfileState::loadSummaries(int generation) {
    const quint64 request = ++m_summaryRequests;
    const QDateTime asked = Clock::instance().now();
    try {
        const std::vector<ProfileSummary> answer = co_await m_services.summaries();
        // The request is not cut off at the limit; its answer is measured on arrival and ignored
        // when too old.
        const bool late = asked.msecsTo(Clock::instance().now()) >
                          std::chrono::milliseconds(kRequestLimit).count();
        // If request 5 was applied first, the answer to 4 is dropped since 4 < 5; in the other
        // order 4 is applied and 5 then replaces it.
        if (late || generation != m_generation || request < m_summaryApplied)
            co_return;
        QHash<qint64, ProfileSummary> summaries;
        for (const ProfileSummary& summary : answer)
            summaries.insert(summary.profileId, summary);
        m_summaryApplied = request;
        m_summaries = std::move(summaries);
        Q_EMIT changed();
    } catch (const std::exception& error) {
        qCInfo(lcProfiles).noquote() << "ActiveProfileState summaries failed:" << error.what();
    }
}

QCoro::Task<void> ActiveProfileState::select(PatientProfile person) {
    // Kept apart because `person` is moved from on the next line.
    const qint64 id = person.id;
    m_active = std::move(person);
    m_chosen = true;
    m_lastId = id;
    Q_EMIT changed();
    try {
        store().setValue(QLatin1String(kLastProfileKey), id);
    } catch (const std::exception& error) {
        qCWarning(lcProfiles).noquote()
            << "ActiveProfileState: last profile not kept:" << error.what();
    }
    try {
        co_await m_services.activate(id);
    } catch (const std::exception& error) {
        qCWarning(lcProfiles).noquote() << "ActiveProfileState: activate failed:" << error.what();
    }
}

// Appends without asking the server; the next list that arrives replaces this one whole.
void ActiveProfileState::add(PatientProfile person) {
    QList<PatientProfile> people = m_profiles;
    people.append(std::move(person));
    m_profiles = std::move(people);
    Q_EMIT changed();
}

void ActiveProfileState::setProfilesForTesting(QList<PatientProfile> people,
                                               std::optional<PatientProfile> active) {
    m_profiles = std::move(people);
    m_active = std::move(active);
    Q_EMIT changed();
}

void ActiveProfileState::replace(PatientProfile person) {
    QList<PatientProfile> people;
    people.reserve(m_profiles.size());
    for (const PatientProfile& entry : m_profiles)
        people.append(entry.id == person.id ? person : entry);
    m_profiles = std::move(people);
    // The person may be moved only now, as the loop above copies from it. An active person with
    // this id is replaced even when the list does not hold it.
    if (m_active && m_active->id == person.id)
        m_active = std::move(person);
    Q_EMIT changed();
}

QCoro::Task<void> ActiveProfileState::clear() {
    m_profiles = {};
    m_summaries = {};
    m_active.reset();
    m_lastId.reset();
    m_status = ProfilesLoad::idle;
    m_chosen = false;
    m_ownerUid.reset();
    // Frees the slot so that the next load sends its own request. The old attempt stays in
    // m_attempts, where its answer or deadline still releases its waiters.
    m_inflight.reset();
    ++m_generation;
    Q_EMIT changed();
    try {
        // A key left behind would be read back as the last person by the next load.
        store().remove(QLatin1String(kLastProfileKey));
    } catch (const std::exception& error) {
        qCWarning(lcProfiles).noquote()
            << "ActiveProfileState: last profile not removed:" << error.what();
    }
    co_return;
}

} // namespace zivazivu

#include "moc_active_profile_state.cpp"
