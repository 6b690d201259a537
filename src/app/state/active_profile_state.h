// The account's people and the one whose record is shown. Every request of
// the HTTP clients names the active person in "X-Profile-Id".
#pragma once

#include "models/patient_profile.h"
#include "models/profile_summary.h"

#include "core/clock.h"

#include <QCoroTask>
#include <QHash>
#include <QList>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace zivazivu {

class PreferencesStore;
class SharedCompletion;

enum class ProfilesLoad { idle, loading, ready, error };
QString toString(ProfilesLoad load);

class ActiveProfileState : public QObject {
    Q_OBJECT
public:
    static constexpr const char* kLastProfileKey = "family.last_profile_id";

    // How the state reaches the server; the shared instance uses ProfilesApi.
    struct Services {
        std::function<QCoro::Task<std::vector<PatientProfile>>()> list;
        std::function<QCoro::Task<std::vector<ProfileSummary>>()> summaries;
        std::function<QCoro::Task<PatientProfile>(qint64)> activate;
    };

    static ActiveProfileState& instance();
    // A store of null means the process-wide preferences store.
    explicit ActiveProfileState(Services services, PreferencesStore* store = nullptr,
                                QObject* parent = nullptr);
    ~ActiveProfileState() override;

    const QList<PatientProfile>& profiles() const { return m_profiles; }
    const QHash<qint64, ProfileSummary>& summaries() const { return m_summaries; }
    const std::optional<PatientProfile>& active() const { return m_active; }
    std::optional<qint64> lastId() const { return m_lastId; }
    ProfilesLoad status() const { return m_status; }
    bool chosen() const { return m_chosen; }
    const std::optional<QString>& ownerUid() const { return m_ownerUid; }
    std::optional<PatientProfile> find(qint64 id) const;
    // The person a chooser offers first.
    std::optional<PatientProfile> preferred() const;

    // Never fails. A load for another owner empties the state first;
    // callers that come while a load runs share it.
    QCoro::Task<void> load(bool force = false, std::optional<QString> ownerUid = std::nullopt);
    // Listeners see the new person before the first wait. Never fails.
    QCoro::Task<void> select(PatientProfile person);
    void add(PatientProfile person);
    // Holds people and an active person without asking the server: for
    // tests that need an account's people in place.
    void setProfilesForTesting(QList<PatientProfile> people, std::optional<PatientProfile> active);
    void replace(PatientProfile person);
    // Never fails.
    QCoro::Task<void> clear();

Q_SIGNALS:
    void changed();

private:
    std::shared_ptr<SharedCompletion> startOrJoin(bool force);
    QCoro::Task<void> fetchPeople(quint64 attempt, int generation);
    void finishAttempt(quint64 attempt, int generation, const std::vector<PatientProfile>* people);
    QCoro::Task<void> loadSummaries(int generation);
    PreferencesStore& store() const;

    Services m_services;
    PreferencesStore* m_store;
    QList<PatientProfile> m_profiles;
    QHash<qint64, ProfileSummary> m_summaries;
    std::optional<PatientProfile> m_active;
    std::optional<qint64> m_lastId;
    ProfilesLoad m_status = ProfilesLoad::idle;
    bool m_chosen = false;
    std::shared_ptr<SharedCompletion> m_inflight;
    // Each list request with the callers waiting for it; a request that
    // outlives its time limit ends for them there and its answer is dropped.
    QHash<quint64, std::shared_ptr<SharedCompletion>> m_attempts;
    quint64 m_lastAttempt = 0;
    QHash<quint64, std::shared_ptr<ScheduledCall>> m_deadlines;
    std::shared_ptr<ScheduledCall> m_expired;
    int m_generation = 0;
    // Summary answers apply in the order their requests were made.
    quint64 m_summaryRequests = 0;
    quint64 m_summaryApplied = 0;
    std::optional<QString> m_ownerUid;
};

} // namespace zivazivu
