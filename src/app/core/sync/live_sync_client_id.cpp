#include "core/sync/live_sync_client_id.h"

#include <QRandomGenerator>

namespace zivazivu::LiveSyncClientId {

QString make() {
    // The literal prefix is what the servers know desktop clients by.
    static constexpr char kDigits[] = "0123456789abcdefghijklmnopqrstuvwxyz";
    QRandomGenerator& secure = *QRandomGenerator::system();
    QString id = QStringLiteral("macOS-");
    for (int i = 0; i < 12; ++i)
        id += QLatin1Char(kDigits[secure.bounded(36)]);
    return id;
}

const QString& get() {
    static const QString id = make();
    return id;
}

} // namespace zivazivu::LiveSyncClientId
