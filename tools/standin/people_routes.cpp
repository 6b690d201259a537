/*
 * Manages the people an account looks after and the sharing of a person between two accounts.
 * People are stored once under "persons", while each account under "family" lists the ids it sees,
 * so sharing adds an id to a second account and copies nothing. Handlers find the caller's
 * account, check that the person is on its list, change the store in place and answer with
 * `describe`, which adds what depends on the viewer. To share, one account makes an invite code,
 * another may look at it and then joins with it, which spends the code.
 */
#include "standin/people_routes.h"

#include "standin/caller.h"
#include "standin/json_io.h"
#include "standin/person_scope.h"

#include <QDateTime>
#include <QRandomGenerator>

#include <algorithm>

namespace zivazivu::standin {
namespace {

using boost::json::array;
using boost::json::object;
using boost::json::value;

// The accounts that see the person, its home account first.
array accountsOf(JsonStore& store, qint64 personId, const std::string& homeEmail) {
    // Goes through every account in the store, so the cost grows with their number. The size of
    // the result is also what the join route uses to limit sharing.
    array accounts;
    for (const auto& [email, entry] : store["family"].as_object()) {
        const object& account = entry.as_object();
        if (!accountHasPerson(account, personId))
            continue;
        object seen{{"user_id", account.at("user_id")},
                    {"name", account.at("name")},
                    {"home", email == homeEmail}};
        // The home account is put in front wherever it comes in the store's order; the others keep
        // that order.
        if (email == homeEmail)
            accounts.insert(accounts.begin(), std::move(seen));
        else
            accounts.push_back(std::move(seen));
    }
    return accounts;
}

// The person as the caller's account sees it.
object describe(JsonStore& store, const object& account, qint64 personId) {
    // Works on a copy, so erasing `home_email` hides it from the client without removing it from
    // the store. The person must exist: the pointer is not checked here.
    object out = *person(store, personId);
    const std::string homeEmail = value_to<std::string>(out.at("home_email"));
    out.erase("home_email");
    // Home or linked is decided by comparing user ids, as the caller's account does not carry its
    // own e-mail here.
    const bool home =
        account.at("user_id") == store["family"].as_object().at(homeEmail).at("user_id");
    out["is_active"] = account.at("active_profile_id").to_number<qint64>() == personId;
    out["access"] = home ? "home" : "linked";
    array accounts = accountsOf(store, personId, homeEmail);
    // Holds the name of the account on the other side. With accounts Ana (home) and Dan, Ana sees
    // "Dan" and Dan sees "Ana". Joining stops at two accounts, so there is one other name at most
    // through that route.
    value sharedWith = nullptr;
    for (const value& other : accounts)
        if (other.at("user_id") != account.at("user_id"))
            sharedWith = other.at("name");
    // Must come before the next line, which moves `accounts` away. A person seen by one account
    // alone gets a null name and an empty list.
    out["shared_with"] = accounts.size() > 1 ? sharedWith : value(nullptr);
    out["accounts"] = accounts.size() > 1 ? std::move(accounts) : array{};
    return out;
}

// The gate for routes that name a person by id. Home and linked accounts both pass. An unknown
// person and one the account does not have give the same 404, and an id that is no number becomes
// 0 and is looked up as such. The result is the stored object, so changes to it stay.
object& ownPerson(JsonStore& store, const object& account, const PathParams& params) {
    const qint64 id = params.value(QStringLiteral("id")).toLongLong();
    object* found = person(store, id);
    if (!found || !accountHasPerson(account, id))
        throw HttpError(404, {{"detail", "profile_not_found"}});
    return *found;
}

// Describes the person from the store at the time of the call, so handlers must make their changes
// first.
void respondPerson(http::Exchange& exchange, JsonStore& store, const object& account, qint64 id,
                   int status = 200) {
    respondJson(exchange, status, describe(store, account, id));
}

// Ten minutes; it sets the stored expiry and is also told to the client as `ttl_seconds`, so the
// two stay equal.
constexpr int kInviteLifetimeSeconds = 600;

// A refusal the clients read from "detail.code".
HttpError refusal(int status, const char* code) {
    return HttpError(status, {{"detail", {{"code", code}}}});
}

// The invite of a code that can still be used; refuses an unknown, spent or
// expired one.
object& usableInvite(JsonStore& store, const std::string& code) {
    // Codes are matched exactly, capitals included.
    value* found = store["invites"].as_object().if_contains(code);
    if (!found)
        throw refusal(404, "invite_invalid");
    object& invite = found->as_object();
    // Tested before the expiry, so a code that is both spent and too old answers "invite_used".
    if (invite.at("used").as_bool())
        throw refusal(410, "invite_used");
    // The code is already refused at the very millisecond it expires.
    if (QDateTime::currentMSecsSinceEpoch() >= invite.at("expires_at_ms").to_number<qint64>())
        throw refusal(410, "invite_expired");
    return invite;
}

// A new person's id follows the account's own people (so that its member
// number does too), skipping ids that another account's people hold.
qint64 newPersonId(JsonStore& store, const object& account) {
    // Starts from the highest id in the account: with people 1 and 2, and 3 held by another
    // account, the new one is 4. An account without people starts its search at 1.
    qint64 id = 0;
    for (const value& own : account.at("profiles").as_array())
        id = std::max(id, own.to_number<qint64>());
    do
        ++id;
    while (person(store, id));
    return id;
}

QString newCode() {
    // I, O, 0 and 1 are absent, as they are easily mixed up when a code is read out or typed.
    // `sizeof` also counts the closing zero byte, hence the minus one in the draw: 32 characters,
    // indexes 0 to 31.
    static const char alphabet[] = "ABCDEFGHJKLMNPQRSTUVWXYZ23456789";
    QString code;
    for (int i = 0; i < 8; ++i)
        code +=
            QLatin1Char(alphabet[QRandomGenerator::global()->bounded(int(sizeof alphabet) - 1)]);
    return code;
}

} // namespace

// Null for a missing, non-text or unreadable date, so a client can tell an unknown age from 0.
value ageFrom(const value& birthDate) {
    const QDate born = birthDate.is_string()
                           ? QDate::fromString(fromJson(birthDate.as_string()), Qt::ISODate)
                           : QDate();
    if (!born.isValid())
        return nullptr;
    const QDate today = QDate::currentDate();
    int age = today.year() - born.year();
    // The year's difference is one too many until the birthday: someone born on 2000-06-15 is 29
    // on 2030-06-14 and 30 the day after.
    if (today.month() < born.month() || (today.month() == born.month() && today.day() < born.day()))
        --age;
    return age;
}

// The handlers hold references to the store and the media library, so both must outlive the
// router's use of them.
void addPeopleRoutes(Router& router, JsonStore& store, const MediaLibrary& media) {
    prepareCollections(store);
    router.add("GET", QStringLiteral("/profiles/"),
               [&store](http::Exchange& ex, const PathParams&) {
                   const object& account = callerAccount(store, ex.request());
                   array people;
                   // The account's own list gives the order of the answer.
                   for (const value& id : account.at("profiles").as_array())
                       people.push_back(describe(store, account, id.to_number<qint64>()));
                   respondJson(ex, 200, people);
               });

    router.add(
        "GET", QStringLiteral("/profiles/summary"),
        [&store](http::Exchange& ex, const PathParams&) {
            const object& account = callerAccount(store, ex.request());
            array summaries;
            for (const value& id : account.at("profiles").as_array()) {
                // Every id in an account's list must have a stored person, since the pointer is
                // used unchecked. Figures the person lacks are filled in as "ok" and 0.
                const object& p = *person(store, id.to_number<qint64>());
                summaries.push_back(
                    {{"profile_id", id},
                     {"health_status",
                      p.contains("health_status") ? p.at("health_status") : value("ok")},
                     {"medications_active",
                      p.contains("medications_active") ? p.at("medications_active") : value(0)},
                     {"symptoms_7d", p.contains("symptoms_7d") ? p.at("symptoms_7d") : value(0)},
                     {"last_vital_at", nullptr}});
            }
            respondJson(ex, 200, summaries);
        });

    router.add(
        "POST", QStringLiteral("/profiles/"), [&store](http::Exchange& ex, const PathParams&) {
            object& account = callerAccount(store, ex.request());
            const object body = requestObject(ex.request());
            const value* name = body.if_contains("display_name");
            // The name is the one required field; the others fall back to "other" or null.
            if (!name || !name->is_string() || name->as_string().empty())
                throw HttpError(422, {{"detail", "display_name_required"}});
            const qint64 id = newPersonId(store, account);
            // The account object does not hold its e-mail, so the key is found by comparing
            // addresses. This works because `account` refers to the entry in the store; a copy
            // would never match and would leave the e-mail empty.
            std::string homeEmail;
            for (const auto& [email, entry] : store["family"].as_object())
                if (&entry.as_object() == &account)
                    homeEmail = email;
            object created{
                {"id", id},
                {"display_name", *name},
                {"relation", body.contains("relation") ? body.at("relation") : value("other")},
                {"is_primary", false},
                {"birth_date",
                 body.contains("birth_date") ? body.at("birth_date") : value(nullptr)},
                {"age", ageFrom(body.contains("birth_date") ? body.at("birth_date") : value())},
                {"gender", body.contains("gender") ? body.at("gender") : value(nullptr)},
                {"home_email", homeEmail}};
            // The person is stored and then listed in the account, and both must be done before
            // the answer, because describe looks the person up and counts the accounts that list
            // it.
            store["persons"].as_object()[std::to_string(id)] = std::move(created);
            account["profiles"].as_array().push_back(id);
            respondPerson(ex, store, account, id, 201);
        });

    router.add("POST", QStringLiteral("/profiles/{id}/activate"),
               [&store](http::Exchange& ex, const PathParams& params) {
                   object& account = callerAccount(store, ex.request());
                   const qint64 id = ownPerson(store, account, params).at("id").to_number<qint64>();
                   // The choice belongs to the account, not to the person, so two accounts sharing
                   // someone can each have a different active person.
                   account["active_profile_id"] = id;
                   respondPerson(ex, store, account, id);
               });

    router.add("PATCH", QStringLiteral("/profiles/{id}"),
               [&store, &media](http::Exchange& ex, const PathParams& params) {
                   object& account = callerAccount(store, ex.request());
                   object& p = ownPerson(store, account, params);
                   const object body = requestObject(ex.request());
                   // Only these keys are taken over as sent, null included; other fields, such as
                   // `display_name`, are ignored here.
                   for (const char* key : {"blood_type", "gender", "birth_date", "color"})
                       if (const value* changed = body.if_contains(key))
                           p[key] = *changed;
                   // The age is stored beside the birth date, so it has to be worked out again
                   // whenever the date changes.
                   if (body.contains("birth_date"))
                       p["age"] = ageFrom(p.at("birth_date"));
                   if (const value* photo = body.if_contains("avatar_media_id")) {
                       // 0 removes the photo.
                       const bool none = !photo->is_number() || photo->to_number<qint64>() == 0;
                       p["avatar_url"] =
                           none ? value(nullptr)
                                : media.avatarUrl(*photo, requireCaller(ex.request()).email);
                       p["avatar_media_id"] = none ? value(nullptr) : *photo;
                   }
                   respondPerson(ex, store, account, p.at("id").to_number<qint64>());
               });

    router.add("POST", QStringLiteral("/profiles/{id}/invite"),
               [&store](http::Exchange& ex, const PathParams& params) {
                   object& account = callerAccount(store, ex.request());
                   const qint64 id = ownPerson(store, account, params).at("id").to_number<qint64>();
                   const QString code = newCode();
                   const QDateTime expires =
                       QDateTime::currentDateTimeUtc().addSecs(kInviteLifetimeSeconds);
                   // The expiry is kept in milliseconds for the check in usableInvite, while the
                   // client gets it as UTC text without a zone mark.
                   store["invites"].as_object()[code.toStdString()] = {
                       {"profile_id", id},
                       {"expires_at_ms", expires.toMSecsSinceEpoch()},
                       {"used", false}};
                   respondJson(ex, 200,
                               {{"code", toJson(code)},
                                {"qr", toJson(QStringLiteral("zivazivu:person:") + code)},
                                {"ttl_seconds", kInviteLifetimeSeconds},
                                {"expires_at",
                                 toJson(expires.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss")))}});
               });

    router.add("GET", QStringLiteral("/profiles/invites/{code}"),
               [&store](http::Exchange& ex, const PathParams& params) {
                   // The account itself is not used: whoever looks at an invite need not have the
                   // person yet.
                   callerAccount(store, ex.request());
                   // Codes are made of capitals and digits, so one typed in small letters is
                   // raised first. Looking does not spend the invite.
                   const object& invite = usableInvite(
                       store, params.value(QStringLiteral("code")).toUpper().toStdString());
                   const qint64 id = invite.at("profile_id").to_number<qint64>();
                   const object& p = *person(store, id);
                   const std::string homeEmail = value_to<std::string>(p.at("home_email"));
                   respondJson(ex, 200,
                               {{"profile_id", id},
                                {"display_name", p.at("display_name")},
                                {"home_name", store["family"].as_object().at(homeEmail).at("name")},
                                {"avatar_url",
                                 p.contains("avatar_url") ? p.at("avatar_url") : value(nullptr)},
                                {"age", p.contains("age") ? p.at("age") : value(nullptr)}});
               });

    router.add(
        "POST", QStringLiteral("/profiles/join"), [&store](http::Exchange& ex, const PathParams&) {
            object& account = callerAccount(store, ex.request());
            const object body = requestObject(ex.request());
            const value* code = body.if_contains("code");
            const std::string key =
                code && code->is_string() ? std::string(code->as_string()) : std::string();
            // The checks here and below all come before the first change, so a refused join leaves
            // the code unspent.
            object& invite = usableInvite(store, key);
            const qint64 personId = invite.at("profile_id").to_number<qint64>();
            if (accountHasPerson(account, personId))
                throw refusal(409, "already_in_account");
            const object& p = *person(store, personId);
            // The count includes the home account, so a person can be shared with one other
            // account; a second one is refused.
            if (accountsOf(store, personId, value_to<std::string>(p.at("home_email"))).size() >= 2)
                throw refusal(409, "profile_shared_full");
            account["profiles"].as_array().push_back(personId);
            invite["used"] = true;
            respondPerson(ex, store, account, personId);
        });

    router.add("DELETE", QStringLiteral("/profiles/{id}/link"),
               [&store](http::Exchange& ex, const PathParams& params) {
                   callerAccount(store, ex.request());
                   const qint64 id = params.value(QStringLiteral("id")).toLongLong();
                   // Passes only when the caller's account has the person, whether as home or as
                   // the linked side.
                   object& p = ownPerson(store, callerAccount(store, ex.request()), params);
                   const std::string homeEmail = value_to<std::string>(p.at("home_email"));
                   // Either side ends the sharing: every account but the home one lets go.
                   for (auto& [email, entry] : store["family"].as_object()) {
                       // The home account keeps the person even when it is the one ending the
                       // sharing.
                       if (email == homeEmail)
                           continue;
                       array& ids = entry.as_object()["profiles"].as_array();
                       // Erasing returns the position after the removed id, so the iterator moves
                       // on by itself only when an id is kept. Removing 2 from 1, 2, 3 leaves 1,
                       // 3.
                       for (auto it = ids.begin(); it != ids.end();)
                           it = it->to_number<qint64>() == id ? ids.erase(it) : it + 1;
                   }
                   // The same empty answer is given when no other account had the person.
                   ex.respond(204);
               });
}

} // namespace zivazivu::standin
