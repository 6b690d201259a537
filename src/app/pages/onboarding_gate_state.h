// Decides, once per visit of "/home", whether the signed-in user still has
// to accept the terms, still has onboarding steps to go through, or may
// enter: from the per-user local flag when it can, else from the server.
#pragma once

#include "services/preferences_api.h"
#include "state/preferences_service.h"

#include <QCoroTask>
#include <QObject>
#include <QVariant>
#include <QtQmlIntegration/qqmlintegration.h>

#include <functional>
#include <optional>

namespace zivazivu {

class OnboardingGateState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Destination destination READ destination NOTIFY changed)
    // The server's preferences for the onboarding flow (UserPreferences), or
    // empty.
    Q_PROPERTY(QVariant serverPreferences READ serverPreferences NOTIFY changed)
public:
    enum class Destination { Loading, FamilyGate, OnboardingFlow, Terms };
    Q_ENUM(Destination)

    struct Dependencies {
        std::function<std::optional<QString>()> currentUid;
        std::function<QCoro::Task<UserPreferences>()> fetchPreferences;
        PreferencesService preferences;
        // Shows the account's language once it is stored, so that the window
        // speaks the language the next start will.
        std::function<void(const QString& language, const QString& country)> showLanguage;
    };
    static Dependencies defaultDependencies();

    static constexpr std::chrono::seconds kServerLimit{8};

    // Starts the decision at once.
    explicit OnboardingGateState(QObject* parent = nullptr);
    OnboardingGateState(Dependencies dependencies, QObject* parent = nullptr);

    Destination destination() const;
    QVariant serverPreferences() const;
    // Where the last background re-check of a cached entry ended.
    bool backgroundCheckDone() const { return m_backgroundCheckDone; }

    // The decision; started by the constructor of QML's element.
    QCoro::Task<void> check();

Q_SIGNALS:
    void changed();

private:
    QCoro::Task<void> verifyInBackground(QString uid);
    void logRoute() const;

    Dependencies m_dependencies;
    bool m_loading = true;
    bool m_termsAccepted = false;
    bool m_onboardingComplete = false;
    std::optional<UserPreferences> m_serverPreferences;
    bool m_backgroundCheckDone = false;
};

} // namespace zivazivu
