#include "services/settings_api.h"

#include "core/network/dio_client.h"
#include "models/json_typed_fields.h"
#include "services/read_body.h"

#include <QLoggingCategory>

namespace zivazivu {
namespace {
Q_LOGGING_CATEGORY(lcSettings, "zivazivu.settings")
} // namespace

UserSettings UserSettings::fromMap(const boost::json::object& map) {
    UserSettings s;
    s.weightUnit = json::textForm(map, "weight_unit").value_or(s.weightUnit);
    s.heightUnit = json::textForm(map, "height_unit").value_or(s.heightUnit);
    s.temperatureUnit = json::textForm(map, "temperature_unit").value_or(s.temperatureUnit);
    s.notifications = json::optionalBool(map, "notifications").value_or(true);
    s.heightCm = json::optionalReal(map, "height_cm");
    return s;
}

boost::json::object UserSettings::toJson() const {
    boost::json::object body{{"weight_unit", json::fromQString(weightUnit)},
                             {"height_unit", json::fromQString(heightUnit)},
                             {"temperature_unit", json::fromQString(temperatureUnit)},
                             {"notifications", notifications}};
    if (heightCm)
        body["height_cm"] = *heightCm;
    return body;
}

UserSettings UserSettings::copyWith(std::optional<double> height) const {
    UserSettings copy = *this;
    if (height)
        copy.heightCm = height;
    return copy;
}

QCoro::Task<UserSettings> SettingsApi::me() {
    co_return (co_await read()).value_or(UserSettings());
}

QCoro::Task<std::optional<UserSettings>> SettingsApi::read() {
    try {
        const HttpResponse response =
            co_await DioClient::instance().get(QStringLiteral("/settings/me"));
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
    if (response.body.is_null())
        co_return settings;
    co_return readBody(response, [&] { return UserSettings::fromMap(requireObject(response)); });
}

} // namespace zivazivu
