// The location step: asks for the location permission; either way the
// step ends through `done`, the flow records it.
#pragma once

#include <QCoroTask>
#include <QObject>
#include <QtQmlIntegration/qqmlintegration.h>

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
public:
    using Request = std::function<QCoro::Task<bool>()>;

    explicit LocationStepState(QObject* parent = nullptr);
    LocationStepState(Request request, QObject* parent = nullptr);

    bool busy() const { return m_busy; }
    bool denied() const { return m_denied; }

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
};

} // namespace zivazivu
