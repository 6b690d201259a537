/*
 * Answers the location permission from the host settings. check() turns the stored text into a
 * status, and request() goes further only from Denied: it takes the prepared answer, holds it in
 * m_answered for this run and has keep() write it for later ones.
 */
#include "core/location_permission.h"

#include "core/plugin_registry.h"
#include "core/typed_settings_format.h"

#include <QSettings>

namespace zivazivu {
namespace {

QSettings hostSettings() {
    return QSettings(typedSettingsFormat(), QSettings::UserScope, QStringLiteral("Zivazivu"),
                     QStringLiteral("host"));
}

} // namespace

LocationPermission::Status locationStatusFromSetting(const std::optional<QString>& value) {
    // An absent setting counts as a denial, whereas an unknown text, the empty one included, falls
    // through to Unknown.
    if (!value || *value == u"denied")
        return LocationPermission::Status::Denied;
    if (*value == u"granted")
        return LocationPermission::Status::WhileInUse;
    if (*value == u"deniedForever")
        return LocationPermission::Status::DeniedForever;
    return LocationPermission::Status::Unknown;
}

SettingsLocationPermission::SettingsLocationPermission() = default;

void SettingsLocationPermission::registerWith(const PluginRegistrar&) {
    install(std::make_unique<SettingsLocationPermission>());
}

std::optional<QString> SettingsLocationPermission::read(const QString& key) const {
    const QVariant value = hostSettings().value(key);
    // A value of another type, such as a number, becomes an empty string and so ends as Unknown;
    // nullopt is left for an absent key.
    if (value.typeId() != QMetaType::QString)
        return value.isValid() ? std::optional(QString()) : std::nullopt;
    return value.toString();
}

void SettingsLocationPermission::keep(Status status) const {
    // Always is written as "granted" and is read back as WhileInUse. Unknown has no text and
    // leaves the stored value as it was.
    const char* text = status == Status::WhileInUse || status == Status::Always ? "granted"
                       : status == Status::DeniedForever                        ? "deniedForever"
                       : status == Status::Denied                               ? "denied"
                                                                                : nullptr;
    if (text)
        hostSettings().setValue(QStringLiteral("locationPermission"), QString::fromLatin1(text));
}

QCoro::Task<LocationPermission::Status> SettingsLocationPermission::check() {
    if (m_answered)
        co_return *m_answered;
    co_return locationStatusFromSetting(read(QStringLiteral("locationPermission")));
}

QCoro::Task<LocationPermission::Status> SettingsLocationPermission::request() {
    const Status current = co_await check();
    // A grant, a lasting denial or an unknown state is returned as it is, with nothing stored.
    if (current != Status::Denied)
        co_return current;
    const std::optional<QString> answer = read(QStringLiteral("locationRequestAnswer"));
    // Without a prepared answer the denial stands, and it is written to the settings as well.
    m_answered = answer ? locationStatusFromSetting(answer) : current;
    keep(*m_answered);
    co_return *m_answered;
}

} // namespace zivazivu
