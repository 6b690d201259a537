// The live change signal: follows the signed-in user's marker document
// "live_sync/{uid}" and, when another client changed the account's data,
// drops the cached conditions, tells its listeners and bumps MobileRefresh.
#pragma once

#include "core/sync/document_listener.h"

#include <QObject>

#include <memory>
#include <optional>

namespace zivazivu {

class LiveSync : public QObject {
    Q_OBJECT
public:
    static LiveSync& instance();

    // This run's client id, sent as "X-Client-Id".
    static const QString& clientId();

    // Follows the signed-in user of either session from now on, from every
    // sign-in to the next sign-out; a second call does nothing.
    void start();
    // Test seam: the polling interval of markers followed from now on.
    void setInterval(std::chrono::milliseconds interval) { m_interval = interval; }

    int changeCount() const { return m_changeCount; }
    const std::optional<QString>& lastDomain() const { return m_lastDomain; }

Q_SIGNALS:
    void changed();

private:
    void follow(const std::optional<QString>& uid);
    void onSnapshot(const std::optional<boost::json::object>& data);

    bool m_started = false;
    std::chrono::milliseconds m_interval = DocumentListener::kDefaultInterval;
    std::unique_ptr<DocumentListener> m_marker;
    std::optional<qint64> m_lastRev;
    int m_changeCount = 0;
    std::optional<QString> m_lastDomain;
};

} // namespace zivazivu
