// What the server knows of the phone's health-platform link for a profile:
// whether one is connected, when it last synced and what each group holds.
#pragma once

#include <boost/json.hpp>

#include <QDateTime>
#include <QMap>
#include <QString>
#include <QStringList>

#include <optional>

namespace zivazivu {

struct DeviceHealthStatus {
    bool connected = false;
    std::optional<QString> provider; // "apple_health", "health_connect"
    std::optional<qint64> deviceId;
    std::optional<QString> status;
    std::optional<QDateTime> lastSyncAt; // local
    QStringList groupsEnabled;
    QMap<QString, QDateTime> lastSync; // group key → local time
    std::optional<boost::json::object> consent;
    QMap<QString, qint64> counts; // group key → data points

    // The data points of every group but "profile".
    qint64 total() const;

    // Every key is optional; a value of the wrong JSON type fails with
    // TypeFailure, an unreadable time only gives no time.
    static DeviceHealthStatus fromMap(const boost::json::object& map);
    // A non-empty text by the server-time rule; none for anything else.
    static std::optional<QDateTime> parse(const boost::json::value* value);
};

} // namespace zivazivu
