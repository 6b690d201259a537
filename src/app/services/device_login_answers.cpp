/*
 * Turns the two JSON answers of the device login into their types. The start is read strictly, the
 * poll leniently.
 */
#include "services/device_login_api.h"

#include "models/json_reading.h"

namespace zivazivu {
namespace {

// A start without its code, poll key or QR text cannot be shown or polled.
QString requiredText(const boost::json::object& map, std::string_view key) {
    std::optional<QString> text = json::textForm(map, key);
    // An empty text is refused just like a missing key.
    if (!text || text->isEmpty())
        throw json::JsonReadError("missing \"" + std::string(key) + "\"");
    return *text;
}

} // namespace

DeviceLoginStart DeviceLoginStart::fromJson(const boost::json::object& map) {
    DeviceLoginStart start{requiredText(map, "code"), requiredText(map, "poll_key"),
                           requiredText(map, "qr")};
    // Without "expires_in" the default of expiresIn stays; a value of 120 becomes 120 seconds.
    if (const std::optional<qint64> seconds = json::optionalInteger(map, "expires_in"))
        start.expiresIn = std::chrono::seconds(*seconds);
    return start;
}

// An answer without a status counts as "pending" and does not fail the read. The token stays empty
// when the key is absent.
DeviceLoginPoll DeviceLoginPoll::fromJson(const boost::json::object& map) {
    return {json::textForm(map, "status").value_or(QStringLiteral("pending")),
            json::textForm(map, "token")};
}

} // namespace zivazivu
