// The account's preferences on the app server: the countries and languages
// on offer and the user's own choices.
#pragma once

#include <boost/json/object.hpp>

#include <QCoroTask>
#include <QList>
#include <QString>

#include <optional>

namespace zivazivu {

struct Country {
    QString code;
    QString nativeName;
    QString name;

    static Country fromJson(const boost::json::object& map);
    friend bool operator==(const Country&, const Country&) = default;
};
using Language = Country;

struct UserPreferences {
    std::optional<QString> preferredLanguage;
    std::optional<QString> country;
    std::optional<QString> nationality;
    std::optional<bool> termsAccepted;
    std::optional<QString> phone;
    std::optional<QString> phoneCountry;
    bool phoneVerified = false;

    static UserPreferences fromJson(const boost::json::object& map);
    boost::json::object toJson() const;
    friend bool operator==(const UserPreferences&, const UserPreferences&) = default;
};

// Only the given fields are sent.
struct PreferencesUpdate {
    std::optional<QString> language = std::nullopt;
    std::optional<QString> country = std::nullopt;
    std::optional<QString> nationality = std::nullopt;
    std::optional<bool> termsAccepted = std::nullopt;
    std::optional<QString> phone = std::nullopt;
    std::optional<QString> phoneCountry = std::nullopt;
};

QCoro::Task<QList<Country>> getCountries();
QCoro::Task<QList<Language>> getLanguages();
QCoro::Task<UserPreferences> getUserPreferences();
QCoro::Task<UserPreferences> updateUserPreferences(PreferencesUpdate update);
// DELETE "/user/me": the account and its data.
QCoro::Task<void> deleteAccount();

} // namespace zivazivu
