// The first real view: follows the identity provider's signed-in user and,
// for a user restored from an earlier run, checks once per user id that the
// account is still valid before the onboarding gate takes over.
#pragma once

#include "core/auth/auth_user.h"

#include <QCoroTask>
#include <QObject>
#include <QtQmlIntegration/qqmlintegration.h>

#include <functional>
#include <optional>

namespace zivazivu {

class SplashAuthGateState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Phase phase READ phase NOTIFY phaseChanged)
public:
    enum class Phase { Checking, SignedOut, Entered };
    Q_ENUM(Phase)

    struct Dependencies {
        // A forced refresh of the user's identity token; throws AuthError
        // with the provider's code when the provider refuses.
        std::function<QCoro::Task<void>()> refreshToken;
        std::function<QCoro::Task<void>()> signOut;
        // Starts loading the account's summary and people; not awaited.
        std::function<void(const QString& uid)> loadAccount;
    };
    static Dependencies defaultDependencies();

    static constexpr std::chrono::seconds kValidationLimit{8};

    // Follows the identity provider's user.
    explicit SplashAuthGateState(QObject* parent = nullptr);
    // Follows what `report` is given.
    SplashAuthGateState(Dependencies dependencies, QObject* parent = nullptr);

    Phase phase() const { return m_phase; }

    void report(const std::optional<AuthUser>& user);

    // Test seam: the next report is the run's first again.
    static void resetFirstReport();

Q_SIGNALS:
    void phaseChanged();

private:
    QCoro::Task<void> validate(AuthUser user);
    void setPhase(Phase phase);

    Dependencies m_dependencies;
    Phase m_phase = Phase::Checking;
    std::optional<QString> m_validatedUid;
};

} // namespace zivazivu
