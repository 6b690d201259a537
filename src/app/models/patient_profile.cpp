/*
 * Reads a person and the accounts that see them from JSON, and works out which other carer to name
 * beside an entry. Several missing texts get defaults, while other fields stay absent.
 * addedByOther depends on the access and accounts read here to tell a linked person from one at
 * home.
 */
#include "models/patient_profile.h"

#include "models/json_reading.h"

#include <QRegularExpression>

namespace zivazivu {
namespace {

// A person without a name: the Romanian (fallback) text of navEu, until the
// message catalogues are in place.
const QString kUnnamedPerson = QStringLiteral("Eu");

// A blank name gives an empty string: the split leaves no pieces, and value(0) then yields a
// default QString where indexing would be out of range.
QString firstWord(const QString& name) {
    static const QRegularExpression space(QStringLiteral("\\s+"));
    return name.trimmed().split(space, Qt::SkipEmptyParts).value(0);
}

} // namespace

ProfileAccount ProfileAccount::fromJson(const boost::json::object& map) {
    return {json::integer(map, "user_id"), json::textForm(map, "name").value_or(QString()),
            json::flag(map, "home")};
}

PatientProfile PatientProfile::fromJson(const boost::json::object& map) {
    PatientProfile p;
    p.id = json::integer(map, "id");
    p.displayName = json::textForm(map, "display_name").value_or(kUnnamedPerson);
    p.relation = json::textForm(map, "relation").value_or(QStringLiteral("self"));
    p.isPrimary = json::flag(map, "is_primary");
    p.isActive = json::flag(map, "is_active");
    p.age = json::optionalInteger(map, "age");
    p.avatarUrl = json::optionalString(map, "avatar_url");
    p.avatarMediaId = json::optionalInteger(map, "avatar_media_id");
    p.bloodType = json::nonBlankString(map, "blood_type");
    p.gender = json::nonBlankString(map, "gender");
    if (const std::optional<QString> birth = json::textForm(map, "birth_date"))
        p.birthDate = json::parseIsoDateTime(*birth);
    // contains is true for a null value as well, so this records that the key was sent, whatever
    // it holds.
    p.hasBloodTypeKey = map.contains("blood_type");
    p.color = json::optionalString(map, "color");
    p.access = json::textForm(map, "access").value_or(QStringLiteral("home"));
    p.sharedWith = json::optionalString(map, "shared_with");
    if (const boost::json::value* accounts = json::member(map, "accounts")) {
        if (!accounts->is_array())
            throw json::JsonReadError("\"accounts\" is not a list");
        for (const boost::json::value& account : accounts->as_array()) {
            // An element that is not an object is passed over, whereas a value that is not an
            // array fails the whole profile.
            if (account.is_object())
                p.accounts.append(ProfileAccount::fromJson(account.as_object()));
        }
    }
    return p;
}

QString PatientProfile::firstName() const {
    return firstWord(displayName);
}

// For a linked person, a missing enteredBy stands for the home account and gives its first name;
// any id gives none. Otherwise only the other account's id gives a name: with accounts 1 (home)
// and 2, an enteredBy of 2 names the second, while 1 or a missing id gives none.
std::optional<QString> PatientProfile::addedByOther(std::optional<qint64> enteredBy) const {
    // Besides ruling out people with no second carer, this makes the first() and last() fallbacks
    // below valid.
    if (accounts.size() < 2)
        return std::nullopt;
    const auto homeAt = std::find_if(accounts.begin(), accounts.end(),
                                     [](const ProfileAccount& a) { return a.home; });
    const ProfileAccount& homeAccount = homeAt != accounts.end() ? *homeAt : accounts.first();
    // With three or more accounts, only the first one not marked home is compared with enteredBy.
    const auto otherAt = std::find_if(accounts.begin(), accounts.end(),
                                      [](const ProfileAccount& a) { return !a.home; });
    const ProfileAccount& otherAccount = otherAt != accounts.end() ? *otherAt : accounts.last();
    if (isLinked())
        return enteredBy ? std::nullopt : std::optional(firstWord(homeAccount.name));
    if (enteredBy && *enteredBy == otherAccount.userId)
        return firstWord(otherAccount.name);
    return std::nullopt;
}

} // namespace zivazivu
