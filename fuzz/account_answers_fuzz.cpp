// The account's answers on the app server: the device login's start and
// poll, the display settings with their body written back, the preferences
// with theirs, and a country or language on offer.
#include "fuzz_input.h"

#include "services/device_login_api.h"
#include "services/preferences_api.h"
#include "services/settings_api.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace zivazivu;
    fuzz::readObject(data, size,
                     [](const boost::json::object& o) { DeviceLoginStart::fromJson(o); });
    fuzz::readObject(data, size,
                     [](const boost::json::object& o) { DeviceLoginPoll::fromJson(o); });
    fuzz::readObject(data, size, [](const boost::json::object& o) {
        const UserSettings settings = UserSettings::fromMap(o);
        settings.toJson();
        settings.copyWith(172.5).toJson();
    });
    fuzz::readObject(data, size,
                     [](const boost::json::object& o) { UserPreferences::fromJson(o).toJson(); });
    fuzz::readObject(data, size, [](const boost::json::object& o) { Country::fromJson(o); });
    return 0;
}
