// The location step: asks for the location permission; either way the
// step ends through `done`, the flow records it.
#pragma once

#include <QCoroTask>
#include <QObject>
#include <QtQmlIntegration/qqmlintegration.h>

#include <chrono>

namespace zivazivu {

// The permission as it stands (granted always or while in use), without
// asking; any failure counts as not granted.
QCoro::Task<bool> hasLocationPermission();
// Asks where the permission may still be asked for; true when granted.
QCoro::Task<bool> requestLocationPermission();

class LocationStepState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool busy READ busy NOTIFY changed)
    Q_PROPERTY(bool denied READ denied NOTIFY changed)
    // The last request found no answer within kAnswerLimit: the step may be
    // asked again or left.
    Q_PROPERTY(bool unanswered READ unanswered NOTIFY changed)
public:
    using Request = std::function<QCoro::Task<bool>()>;

    // The desktop's service may wait a minute for the user's choice; the
    // step does not keep the user waiting that long.
    static constexpr std::chrono::seconds kAnswerLimit{30};

    explicit LocationStepState(QObject* parent = nullptr);
    LocationStepState(Request request, QObject* parent = nullptr);

    bool busy() const { return m_busy; }
    bool denied() const { return m_denied; }
    bool unanswered() const { return m_unanswered; }

    Q_INVOKABLE void allow();
    // "Not now".
    Q_INVOKABLE void later();

Q_SIGNALS:
    void changed();
    void done(bool granted);

private:
    QCoro::Task<void> ask();

    Request m_request;
    bool m_busy = false;
    bool m_denied = false;
    bool m_unanswered = false;
};

} // namespace zivazivu
