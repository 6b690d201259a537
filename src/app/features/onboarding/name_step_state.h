// The name step: first and last name, stored in the personal profile.
#pragma once

#include "features/onboarding/onboarding_step_state.h"

#include <QtQmlIntegration/qqmlintegration.h>

namespace zivazivu {

class NameStepState : public zivazivu::OnboardingStepState {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString firstName READ firstName WRITE setFirstName NOTIFY changed)
    Q_PROPERTY(QString lastName READ lastName WRITE setLastName NOTIFY changed)
    // Both names hold more than blanks.
    Q_PROPERTY(bool ready READ ready NOTIFY changed)
public:
    explicit NameStepState(QObject* parent = nullptr);
    NameStepState(SaveProfile save, QObject* parent = nullptr);

    QString firstName() const { return m_first; }
    void setFirstName(const QString& name);
    QString lastName() const { return m_last; }
    void setLastName(const QString& name);
    bool ready() const;

    // "prenume" and "nume", trimmed.
    QCoro::Task<bool> saveNames();
    Q_INVOKABLE void continueStep();

private:
    SaveProfile m_save;
    QString m_first;
    QString m_last;
};

} // namespace zivazivu
