/*
 * Loads and stores the user's settings and announces each successful save to listeners through one
 * shared object.
 */
#include "services/settings_api.h"

#include "core/network/dio_client.h"
#include "services/read_body.h"

#include <QLoggingCategory>

namespace zivazivu {
namespace {
Q_LOGGING_CATEGORY(lcSettings, "zivazivu.settings")
} // namespace

QCoro::Task<UserSettings> SettingsApi::me() {
    // A failed read gives default settings here; callers that must tell the two apart use read.
    co_return (co_await read()).value_or(UserSettings());
}

QCoro::Task<std::optional<UserSettings>> SettingsApi::read() {
    try {
        const HttpResponse response =
            co_await DioClient::instance().get(QStringLiteral("/settings/me"));
        // An empty answer counts as a successful read of defaults, while an array or a text ends
        // in nullopt.
        if (response.body.is_null())
            co_return UserSettings();
        if (response.body.is_object())
            co_return readBody(response,
                               [&] { return UserSettings::fromMap(response.body.as_object()); });
    } catch (const HttpFailure& failure) {
        qCWarning(lcSettings).noquote() << "⚠️ SettingsApi.me:" << failure.message();
    }
    co_return std::nullopt;
}

QCoro::Task<UserSettings> SettingsApi::save(UserSettings settings) {
    const HttpResponse response = co_await DioClient::instance().put(
        QStringLiteral("/settings/me"), boost::json::value(settings.toJson()));
    // An empty answer means the settings just sent are taken as stored.
    const UserSettings stored = response.body.is_null() ? settings : readBody(response, [&] {
        return UserSettings::fromMap(requireObject(response));
    });
    // Reached only when sending and reading succeeded, since a failure throws earlier.
    Q_EMIT SettingsChanges::instance().saved(stored);
    co_return stored;
}

SettingsChanges& SettingsChanges::instance() {
    // Created at the first call and never deleted, so the reference stays valid until the process
    // ends.
    static auto* changes = new SettingsChanges();
    return *changes;
}

} // namespace zivazivu

#include "moc_settings_api.cpp"
