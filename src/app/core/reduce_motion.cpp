/*
 * Installs a layer that looks the preference up in the user's host settings.
 */
#include "core/reduce_motion.h"

#include "core/plugin_registry.h"
#include "core/typed_settings_format.h"

#include <QSettings>

namespace zivazivu {

void SettingsReduceMotion::registerWith(const PluginRegistrar&) {
    install(std::make_unique<SettingsReduceMotion>());
}

bool SettingsReduceMotion::reduced() const {
    const QSettings host(typedSettingsFormat(), QSettings::UserScope, QStringLiteral("Zivazivu"),
                         QStringLiteral("host"));
    const QVariant value = host.value(QStringLiteral("reduceMotion"));
    // Only a stored boolean counts: the text "true" would pass toBool, but its type makes the
    // answer false.
    return value.typeId() == QMetaType::Bool && value.toBool();
}

} // namespace zivazivu
