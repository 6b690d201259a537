// The server's view of the phone's health-platform link ("/devices/health/status").
#pragma once

#include "models/device_health_status.h"

#include <QCoroTask>

namespace zivazivu {

class DevicesApi {
public:
    DevicesApi() = delete;

    static QCoro::Task<DeviceHealthStatus> status();
};

} // namespace zivazivu
