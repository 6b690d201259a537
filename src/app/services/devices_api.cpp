/*
 * Asks the server for the device health status with a single GET, limited to 20 seconds.
 */
#include "services/devices_api.h"

#include "services/limited_request.h"

namespace zivazivu {

QCoro::Task<DeviceHealthStatus> DevicesApi::status() {
    RestRequest request{"GET", QStringLiteral("/devices/health/status")};
    const RestAnswer answer =
        co_await rest::sendLimited(std::move(request), std::chrono::seconds(20));
    // The status is checked before the body is parsed, with 200 as the one code listed.
    rest::acceptStatus(answer.status, {200}, QStringLiteral("Dispozitive: "), answer.body);
    co_return DeviceHealthStatus::fromMap(rest::expectObject(answer.body, rest::Answer::Required));
}

} // namespace zivazivu
