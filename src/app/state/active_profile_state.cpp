#include "state/active_profile_state.h"

#include "core/network/active_profile_source.h"

namespace zivazivu {

ActiveProfileState::ActiveProfileState() {
    ActiveProfileSource::set([this]() -> std::optional<qint64> {
        if (m_active)
            return m_active->id;
        return std::nullopt;
    });
}

ActiveProfileState& ActiveProfileState::instance() {
    static ActiveProfileState state;
    return state;
}

std::optional<PatientProfile> ActiveProfileState::find(qint64 id) const {
    for (const PatientProfile& profile : m_profiles) {
        if (profile.id == id)
            return profile;
    }
    return std::nullopt;
}

void ActiveProfileState::load(const QString& ownerUid) {
    if (ownerUid == m_ownerUid)
        return;
    m_ownerUid = ownerUid;
    clear();
}

void ActiveProfileState::setProfiles(QList<PatientProfile> profiles) {
    m_profiles = std::move(profiles);
    Q_EMIT changed();
}

void ActiveProfileState::setActive(std::optional<PatientProfile> profile) {
    m_active = std::move(profile);
    Q_EMIT changed();
}

void ActiveProfileState::clear() {
    m_active.reset();
    m_profiles.clear();
    Q_EMIT changed();
}

} // namespace zivazivu

#include "moc_active_profile_state.cpp"
