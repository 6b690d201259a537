// What the devices screen draws of a status: the provider, the sync line and
// one row per group, as QML reads them.
#pragma once

#include "models/device_health_status.h"

#include <QDateTime>
#include <QVariantMap>

namespace zivazivu {

class AppLocalizations;

// "connected" (and the green it is shown in), "provider" (its name), "line" ("No sync yet" or the
// last sync and the points imported) and "rows": per group but "profile", in order, "group" (its
// key), "name" and "value" ("—" for none, else the count and the group's last sync when known).
QVariantMap deviceStatusView(const DeviceHealthStatus& status, const QDateTime& now,
                             const AppLocalizations& t);

} // namespace zivazivu
