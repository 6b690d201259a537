/*
 * Holds one shared running flag and signals its changes. The instance is created on first use and
 * never deleted, so references to it stay valid until the process ends.
 */
#include "services/health_sync_service.h"

namespace zivazivu {

HealthSyncService& HealthSyncService::instance() {
    static auto* shared = new HealthSyncService();
    return *shared;
}

void HealthSyncService::setRunningForTesting(bool running) {
    // Setting the same value again emits nothing.
    if (m_running == running)
        return;
    m_running = running;
    Q_EMIT runningChanged();
}

} // namespace zivazivu

#include "moc_health_sync_service.cpp"
