// The devices screen: the link status the server reports, loaded once. A
// failed load keeps the status held, which before any is the empty one.
#pragma once

#include "models/device_health_status.h"

#include <QCoroTask>
#include <QObject>
#include <QVariantMap>
#include <QtQmlIntegration/qqmlintegration.h>

#include <functional>
#include <optional>

namespace zivazivu {

class DevicesScreenState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool loading READ loading NOTIFY changed)
    // See device_status_view.h.
    Q_PROPERTY(QVariantMap view READ view NOTIFY changed)

public:
    using Loader = std::function<QCoro::Task<DeviceHealthStatus>()>;

    explicit DevicesScreenState(QObject* parent = nullptr);
    DevicesScreenState(Loader loader, QObject* parent = nullptr);

    bool loading() const { return m_loading; }
    QVariantMap view() const;
    const std::optional<DeviceHealthStatus>& status() const { return m_status; }

    Q_INVOKABLE void load();

Q_SIGNALS:
    void changed();

private:
    QCoro::Task<void> run();

    Loader m_loader;
    std::optional<DeviceHealthStatus> m_status;
    bool m_loading = true;
};

} // namespace zivazivu
