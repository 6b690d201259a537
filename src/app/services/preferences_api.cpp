/*
 * Reads the country and language lists, reads and updates the user's preferences, and deletes the
 * account. Answers are parsed inside readBody callbacks, and reading and updating preferences
 * share one parser.
 */
#include "services/preferences_api.h"

#include "core/network/dio_client.h"
#include "models/json_typed_fields.h"
#include "services/read_body.h"

namespace zivazivu {
namespace {

// An unset value leaves the key out, while a set but empty text is sent as "".
void putIf(boost::json::object& body, std::string_view key, const std::optional<QString>& value) {
    if (value)
        body[key] = json::fromQString(*value);
}

// Serves both lists with one element type, so getLanguages relies on Language being the same type
// as Country.
QCoro::Task<QList<Country>> list(QString path) {
    const HttpResponse response = co_await DioClient::instance().get(path);
    co_return readBody(response, [&] {
        QList<Country> items;
        // A body that is not a list counts as empty, but a single item that is not an object fails
        // the whole list.
        if (!response.body.is_array())
            return items;
        for (const boost::json::value& item : response.body.as_array()) {
            if (!item.is_object())
                throw json::JsonReadError("an item is not an object");
            items.append(Country::fromJson(item.as_object()));
        }
        return items;
    });
}

UserPreferences preferencesOf(const HttpResponse& response) {
    return readBody(response, [&] { return UserPreferences::fromJson(requireObject(response)); });
}

} // namespace

QCoro::Task<QList<Country>> getCountries() {
    return list(QStringLiteral("/preferences/countries"));
}

QCoro::Task<QList<Language>> getLanguages() {
    return list(QStringLiteral("/preferences/languages"));
}

QCoro::Task<UserPreferences> getUserPreferences() {
    const HttpResponse response =
        co_await DioClient::instance().get(QStringLiteral("/preferences/user"));
    co_return preferencesOf(response);
}

QCoro::Task<UserPreferences> updateUserPreferences(PreferencesUpdate update) {
    boost::json::object body;
    putIf(body, "preferred_language", update.language);
    putIf(body, "country", update.country);
    putIf(body, "nationality", update.nationality);
    // Handled apart because putIf takes only texts. An explicit false is sent too; only an unset
    // value is left out.
    if (update.termsAccepted)
        body["terms_accepted"] = *update.termsAccepted;
    putIf(body, "phone", update.phone);
    putIf(body, "phone_country", update.phoneCountry);
    const HttpResponse response = co_await DioClient::instance().patch(
        QStringLiteral("/preferences/user"), boost::json::value(std::move(body)));
    co_return preferencesOf(response);
}

QCoro::Task<void> deleteAccount() {
    // The answer's content is not looked at, and nothing stored on the device is cleared here.
    co_await DioClient::instance().delete_(QStringLiteral("/user/me"));
}

} // namespace zivazivu
