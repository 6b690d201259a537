// The first-run flow: gathers what the server and this machine know, plans
// the missing steps once, moves through them and, after the last, marks
// onboarding done for the user and opens "/home" again.
#pragma once

#include "features/onboarding/onboarding_plan.h"
#include "models/profile.h"
#include "services/preferences_api.h"
#include "state/preferences_service.h"

#include <QCoroTask>
#include <QDateTime>
#include <QObject>
#include <QQmlParserStatus>
#include <QVariant>
#include <QtQmlIntegration/qqmlintegration.h>

#include <functional>
#include <optional>

namespace zivazivu {

class OnboardingFlowState : public QObject, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    // What the gate read from the server (UserPreferences), or empty.
    Q_PROPERTY(QVariant serverPreferences READ serverPreferences WRITE setServerPreferences)
    Q_PROPERTY(bool planned READ planned NOTIFY changed)
    // The current step's name ("language", …), empty until planned.
    Q_PROPERTY(QString step READ step NOTIFY changed)
    Q_PROPERTY(bool forward READ forward NOTIFY changed)
    Q_PROPERTY(bool canGoBack READ canGoBack NOTIFY changed)
    Q_PROPERTY(QString country READ country NOTIFY changed)
    Q_PROPERTY(QString firstName READ firstName NOTIFY changed)
    Q_PROPERTY(QString lastName READ lastName NOTIFY changed)
    // What the profile already holds for the about step (the registration
    // may have asked): the sex, and the birth date (invalid when none).
    Q_PROPERTY(QString sex READ sex NOTIFY changed)
    Q_PROPERTY(QDateTime birthDate READ birthDate NOTIFY changed)
public:
    struct Dependencies {
        std::function<std::optional<QString>()> currentUid;
        std::function<QString()> displayName;
        std::function<QCoro::Task<UserPreferences>()> fetchPreferences;
        // None when the account has no profile yet.
        std::function<QCoro::Task<std::optional<Profile>>()> fetchProfile;
        std::function<QCoro::Task<bool>()> questionnairePending;
        std::function<QCoro::Task<bool>()> hasLocationPermission;
        std::function<void()> finished;
        PreferencesService preferences;
    };
    static Dependencies defaultDependencies();

    static constexpr std::chrono::seconds kServerLimit{8};

    explicit OnboardingFlowState(QObject* parent = nullptr);
    OnboardingFlowState(Dependencies dependencies, QObject* parent = nullptr);

    QVariant serverPreferences() const;
    void setServerPreferences(const QVariant& preferences);
    bool planned() const { return m_planned; }
    QString step() const;
    const QList<OnboardingStep>& steps() const { return m_steps; }
    bool forward() const { return m_forward; }
    bool canGoBack() const { return m_planned && m_index > 0; }
    QString country() const { return m_country; }
    QString firstName() const { return m_firstName; }
    QString lastName() const { return m_lastName; }
    QString sex() const { return m_sex; }
    QDateTime birthDate() const { return m_birthDate; }

    QCoro::Task<void> prepare();

    Q_INVOKABLE void next();
    Q_INVOKABLE void back();
    // The language step saved: the server's country is read again for the
    // phone step.
    Q_INVOKABLE void languageDone();
    Q_INVOKABLE void phoneSkipped();
    Q_INVOKABLE void locationDone(bool granted);

    void classBegin() override {}
    // Plans once the element's properties are all in place.
    void componentComplete() override;

Q_SIGNALS:
    void changed();

private:
    QCoro::Task<void> finish();
    QCoro::Task<void> rereadCountry();
    QCoro::Task<void> flagAndNext(bool phone);

    Dependencies m_dependencies;
    std::optional<UserPreferences> m_given;
    bool m_planned = false;
    QList<OnboardingStep> m_steps;
    int m_index = 0;
    bool m_forward = true;
    QString m_country;
    QString m_firstName;
    QString m_lastName;
    QString m_sex;
    QDateTime m_birthDate;
};

} // namespace zivazivu
