// Whether the phone's health-platform sync is running. The desktop runs no
// sync of its own, so nothing here sets it; the devices screen follows it.
#pragma once

#include <QObject>

namespace zivazivu {

class HealthSyncService : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool running READ running NOTIFY runningChanged)
public:
    static HealthSyncService& instance();

    bool running() const { return m_running; }
    // The seam for tests: nothing in the application sets it.
    void setRunningForTesting(bool running);

Q_SIGNALS:
    void runningChanged();

private:
    HealthSyncService() = default;

    bool m_running = false;
};

} // namespace zivazivu
