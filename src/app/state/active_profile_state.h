// The account's people and the one whose record is shown. Every request of
// the HTTP clients names the active person in "X-Profile-Id".
#pragma once

#include "models/patient_profile.h"

#include <QList>
#include <QObject>

#include <optional>

namespace zivazivu {

class ActiveProfileState : public QObject {
    Q_OBJECT
public:
    static ActiveProfileState& instance();

    const std::optional<PatientProfile>& active() const { return m_active; }
    const QList<PatientProfile>& profiles() const { return m_profiles; }
    std::optional<PatientProfile> find(qint64 id) const;

    // Keeps the people for `ownerUid`: those held for another account are
    // dropped first.
    void load(const QString& ownerUid);
    const QString& ownerUid() const { return m_ownerUid; }

    void setProfiles(QList<PatientProfile> profiles);
    void setActive(std::optional<PatientProfile> profile);
    void clear();

Q_SIGNALS:
    void changed();

private:
    ActiveProfileState();

    std::optional<PatientProfile> m_active;
    QList<PatientProfile> m_profiles;
    QString m_ownerUid;
};

} // namespace zivazivu
