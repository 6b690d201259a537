#include "core/preferences_store.h"

#include "core/plugin_registry.h"
#include "core/typed_settings_format.h"

namespace zivazivu {

SettingsPreferencesStore::SettingsPreferencesStore()
    : m_settings(typedSettingsFormat(), QSettings::UserScope, QStringLiteral("Zivazivu"),
                 QStringLiteral("preferences")) {}

void SettingsPreferencesStore::registerWith(const PluginRegistrar&) {
    install(std::make_unique<SettingsPreferencesStore>());
}

QVariant SettingsPreferencesStore::value(const QString& key) const {
    return m_settings.value(key);
}

// Every change reaches the disk at once: a process that is killed rather
// than closed must not forget a choice the user already made.
void SettingsPreferencesStore::setValue(const QString& key, const QVariant& value) {
    m_settings.setValue(key, value);
    m_settings.sync();
}

void SettingsPreferencesStore::remove(const QString& key) {
    m_settings.remove(key);
    m_settings.sync();
}

bool SettingsPreferencesStore::contains(const QString& key) const {
    return m_settings.contains(key);
}

QStringList SettingsPreferencesStore::keys() const {
    return m_settings.allKeys();
}

} // namespace zivazivu
