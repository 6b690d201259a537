/*
 * Loads the device status through a replaceable loader and offers it to QML as a map. The map is
 * built anew on each read of view(), so its relative times follow the clock, and changed() is also
 * passed on when the phone's sync starts or stops.
 */
#include "features/devices/devices_screen_state.h"

#include "core/clock.h"
#include "features/devices/device_status_view.h"
#include "l10n/t.h"
#include "services/devices_api.h"
#include "services/health_sync_service.h"

#include <QPointer>

namespace zivazivu {

DevicesScreenState::DevicesScreenState(QObject* parent)
    : DevicesScreenState(&DevicesApi::status, parent) {}

DevicesScreenState::DevicesScreenState(Loader loader, QObject* parent)
    : QObject(parent)
    , m_loader(std::move(loader)) {
    // The phone's sync starting or stopping redraws the screen.
    connect(&HealthSyncService::instance(), &HealthSyncService::runningChanged, this,
            &DevicesScreenState::changed);
}

QVariantMap DevicesScreenState::view() const {
    return deviceStatusView(m_status.value_or(DeviceHealthStatus{}),
                            Clock::instance().now().toLocalTime(), *T());
}

void DevicesScreenState::load() {
    run();
}

QCoro::Task<void> DevicesScreenState::run() {
    QPointer<DevicesScreenState> self(this);
    // Loading shows only while no status is held: a first load starts with the flag already true
    // and signals nothing, a retry after a failure raises it, and a reload leaves the old view up.
    if (m_loading != !m_status) {
        m_loading = !m_status;
        Q_EMIT changed();
    }
    std::optional<DeviceHealthStatus> status;
    try {
        status = co_await m_loader();
    } catch (...) {
    }
    if (!self)
        co_return;
    // After a failed load the local status is still empty, so the held one is kept.
    if (status)
        m_status = std::move(status);
    m_loading = false;
    Q_EMIT changed();
}

} // namespace zivazivu

#include "moc_devices_screen_state.cpp"
