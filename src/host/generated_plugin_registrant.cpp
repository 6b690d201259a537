/*
 * Walks a fixed table of platform layers and, for each one, asks the registry for a registrar
 * under the layer's name and passes it to that layer's registration function.
 */
#include "generated_plugin_registrant.h"

#include "core/desktop_location_permission.h"
#include "core/plugin_registry.h"
#include "core/preferences_store.h"
#include "core/reduce_motion.h"
#include "core/secure_store.h"

#include <array>

namespace zivazivu::host {
namespace {

// A plain function pointer and a static name let the table be built at compile time.
struct Plugin {
    const char* name;
    void (*registerWith)(const PluginRegistrar&);
};

// The array size follows from the entries, and their order is the order of registration.
constexpr std::array kPlugins{
    Plugin{SecureStore::kLayerName, &KeychainSecureStore::registerWith},
    Plugin{LocationPermission::kLayerName, &DesktopLocationPermission::registerWith},
    Plugin{PreferencesStore::kLayerName, &SettingsPreferencesStore::registerWith},
    Plugin{ReduceMotion::kLayerName, &SettingsReduceMotion::registerWith},
};

} // namespace

void RegisterGeneratedPlugins(PluginRegistry& registry) {
    for (const Plugin& plugin : kPlugins)
        plugin.registerWith(registry.registrarForPlugin(QString::fromLatin1(plugin.name)));
}

} // namespace zivazivu::host
