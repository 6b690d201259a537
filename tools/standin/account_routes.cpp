/*
 * Serves the account's routes from a JSON store: identity, profile, preferences, settings and the
 * request for deletion. The handlers for a caller's own data get their record through user and
 * merge chosen keys of the body into one of its members. Some values live in several places, so a
 * write to the profile or the preferences is passed on to the other, and a profile write also
 * reaches the account's name and its holder's person. Adding to the store may move what references
 * point to, so the handlers copy their answer before they pass values on.
 */
#include "standin/account_routes.h"

#include "standin/caller.h"
#include "standin/json_io.h"
#include "standin/person_scope.h"

#include <QDateTime>

#include <array>
#include <span>

namespace zivazivu::standin {
namespace {

boost::json::value listOf(JsonStore& store, std::string_view collection) {
    // A collection the store lacks is answered as an empty list, not as an error.
    const boost::json::value* list = store.find(collection);
    return list ? *list : boost::json::array();
}

// Members of the body replace the stored ones; only the named keys count.
void merge(boost::json::object& stored, const boost::json::object& body,
           std::span<const std::string_view> keys) {
    // A key left out of the body keeps its stored value, while an explicit null replaces it with
    // null.
    for (const std::string_view key : keys) {
        if (const boost::json::value* value = body.if_contains(key))
            stored[key] = *value;
    }
}

// avatar_url is not among the keys: the PUT handler derives it from avatar_media_id, and a
// client's own value is ignored.
constexpr std::array<std::string_view, 8> kProfileKeys = {
    "nume", "prenume",     "varsta",          "data_nasterii",
    "gen",  "nationality", "avatar_media_id", "blood_type"};
constexpr std::array<std::string_view, 6> kPreferenceKeys = {
    "preferred_language", "country", "nationality", "terms_accepted", "phone", "phone_country"};
constexpr std::array<std::string_view, 5> kSettingKeys = {
    "weight_unit", "height_unit", "temperature_unit", "notifications", "height_cm"};

// The account has one nationality: the one chosen with the language at the
// start is the profile's, and the profile's is the preferences' again. Writing
// into the account may move its members: callers are done with theirs.
void shareNationality(boost::json::object& account, std::string_view other,
                      const boost::json::object& body) {
    // The indexing adds the other section when it is missing, so a nationality sent to the
    // preferences also creates the profile that GET "/profile" looks for.
    if (const boost::json::value* nationality = body.if_contains("nationality"))
        objectAt(account[other])["nationality"] = *nationality;
}

// The personal profile's blood type is its holder's own person's: the one
// the people, the emergency card and the blood type sheet read and write.
// A profile read or written takes it from that person, a write gives it to
// them; an account without its person yet keeps it in the profile.
void shareBloodType(JsonStore& store, const http::Request& request, boost::json::object& profile,
                    const boost::json::object* body) {
    boost::json::object* own = accountHolder(store, request);
    if (!own)
        return;
    // The write comes before the read below, so the profile takes back the value just given to the
    // person.
    if (body)
        if (const boost::json::value* blood = body->if_contains("blood_type"))
            (*own)["blood_type"] = *blood;
    // When the person has no blood type, a value in the profile is set to null, but a profile
    // without the member doesn't gain one.
    const boost::json::value* held = own->if_contains("blood_type");
    if (held && !held->is_null())
        profile["blood_type"] = *held;
    else if (profile.contains("blood_type"))
        profile["blood_type"] = nullptr;
}

} // namespace

AccountRoutes::AccountRoutes(JsonStore& store, const MediaLibrary& media)
    : m_store(store)
    , m_media(media) {}

// Returns a reference into the store. It holds only until something is added around it, so callers
// fetch it again after such a step.
boost::json::object& AccountRoutes::user(const http::Request& request) {
    const Caller caller = requireCaller(request);
    boost::json::object& users = objectAt(m_store["account_users"]);
    // The record is keyed by email; the uid serves only callers without one.
    boost::json::object& record =
        objectAt(users[toJson(caller.email.isEmpty() ? caller.uid : caller.email)]);
    // Signing in after asking for deletion withdraws the request: a mark of 1000 is erased at an
    // authTime of 1001 but kept at 1000, or when there is no authTime.
    const boost::json::value* marked = record.if_contains("deletion_requested_at");
    if (marked && marked->is_number() && caller.authTime &&
        *caller.authTime > qint64(marked->to_number<double>()))
        record.erase("deletion_requested_at");
    return record;
}

// The names of the personal profile are the account's name, on "/auth/me"
// and on the account's own person.
void AccountRoutes::nameFromProfile(const http::Request& request,
                                    const boost::json::object& profile) {
    // The profile passed in must be a copy outside the store: first and last point into it and are
    // still read after user has been called and "me" possibly added.
    const boost::json::value* first = profile.if_contains("prenume");
    const boost::json::value* last = profile.if_contains("nume");
    // Both names must be strings, so that the account's name is never half replaced.
    if (!first || !last || !first->is_string() || !last->is_string())
        return;
    // The given name comes first, and trimming removes the blank left by an empty part: "Ana" and
    // "Pop" give "Ana Pop", an empty "prenume" gives "Pop".
    const QString name =
        QStringList{fromJson(first->as_string()), fromJson(last->as_string())}.join(u' ').trimmed();
    if (name.isEmpty())
        return;
    boost::json::object& me = objectAt(user(request)["me"]);
    me["first_name"] = *first;
    me["last_name"] = *last;
    me["name"] = toJson(name);
    // Comes last because it may add to the store, after which me could dangle.
    nameAccountHolder(m_store, request, name);
}

void AccountRoutes::addRoutes(Router& router) {
    router.add("GET", QStringLiteral("/auth/me"),
               [this](http::Exchange& exchange, const PathParams&) {
                   const Caller caller = requireCaller(exchange.request());
                   // This is a copy: sub, email and the default source go into the answer and are
                   // not stored.
                   boost::json::object me = objectAt(user(exchange.request())["me"]);
                   me["sub"] = toJson(caller.uid);
                   me["email"] = toJson(caller.email);
                   if (!me.contains("source"))
                       me["source"] = "firebase";
                   respondJson(exchange, 200, me);
               });
    router.add("GET", QStringLiteral("/profile"),
               [this](http::Exchange& exchange, const PathParams&) {
                   boost::json::object& stored = user(exchange.request());
                   // Tested with contains because indexing would create the member and the 404
                   // would come only once.
                   if (!stored.contains("profile"))
                       throw HttpError(404, {{"error", "profile_not_found"}});
                   // The blood type is filled into a copy, so reading the profile doesn't change
                   // the stored one.
                   boost::json::object profile = objectAt(stored["profile"]);
                   shareBloodType(m_store, exchange.request(), profile, nullptr);
                   respondJson(exchange, 200, profile);
               });
    router.add("PUT", QStringLiteral("/profile"),
               [this](http::Exchange& exchange, const PathParams&) {
                   const boost::json::object body = requestObject(exchange.request());
                   boost::json::object& profile = objectAt(user(exchange.request())["profile"]);
                   // The URL follows the id only when the body names one; otherwise the stored URL
                   // stays.
                   if (const boost::json::value* media = body.if_contains("avatar_media_id"))
                       profile["avatar_url"] =
                           m_media.avatarUrl(*media, requireCaller(exchange.request()).email);
                   merge(profile, body, kProfileKeys);
                   // Naming the account adds to the store, which may move
                   // the stored profile: what is answered is a copy.
                   boost::json::object saved = profile;
                   shareBloodType(m_store, exchange.request(), saved, &body);
                   // The record is fetched anew, as the profile reference may no longer hold.
                   shareNationality(user(exchange.request()), "preferences", body);
                   nameFromProfile(exchange.request(), saved);
                   respondJson(exchange, 200, saved);
               });
    router.add("GET", QStringLiteral("/preferences/countries"),
               [this](http::Exchange& exchange, const PathParams&) {
                   // This list and the languages are the same for everyone, so no caller is looked
                   // up.
                   respondJson(exchange, 200, listOf(m_store, "preference_countries"));
               });
    router.add("GET", QStringLiteral("/preferences/languages"),
               [this](http::Exchange& exchange, const PathParams&) {
                   respondJson(exchange, 200, listOf(m_store, "preference_languages"));
               });
    router.add("GET", QStringLiteral("/preferences/user"),
               [this](http::Exchange& exchange, const PathParams&) {
                   // The member is added when missing, so there is no 404 here as there is for the
                   // profile.
                   respondJson(exchange, 200, objectAt(user(exchange.request())["preferences"]));
               });
    router.add("PATCH", QStringLiteral("/preferences/user"),
               [this](http::Exchange& exchange, const PathParams&) {
                   const boost::json::object body = requestObject(exchange.request());
                   boost::json::object& preferences =
                       objectAt(user(exchange.request())["preferences"]);
                   merge(preferences, body, kPreferenceKeys);
                   // phone_verified is not a key that merge accepts, so a client can't set it; the
                   // first PATCH stores false.
                   if (!preferences.contains("phone_verified"))
                       preferences["phone_verified"] = false;
                   // Copied first, because sharing the nationality may add "profile" to the record
                   // and move the preferences.
                   const boost::json::object saved = preferences;
                   shareNationality(user(exchange.request()), "profile", body);
                   respondJson(exchange, 200, saved);
               });
    router.add("GET", QStringLiteral("/settings/me"),
               [this](http::Exchange& exchange, const PathParams&) {
                   respondJson(exchange, 200, objectAt(user(exchange.request())["settings"]));
               });
    router.add("PUT", QStringLiteral("/settings/me"),
               [this](http::Exchange& exchange, const PathParams&) {
                   const boost::json::object body = requestObject(exchange.request());
                   boost::json::object& settings = objectAt(user(exchange.request())["settings"]);
                   // Unlike the profile, the settings are replaced as a whole: a key left out of
                   // the body is gone afterwards.
                   settings.clear();
                   merge(settings, body, kSettingKeys);
                   respondJson(exchange, 200, settings);
               });
    router.add(
        "DELETE", QStringLiteral("/user/me"), [this](http::Exchange& exchange, const PathParams&) {
            // Only the time in seconds is recorded and the data stays in place, which lets user
            // withdraw the request at a later sign-in.
            user(exchange.request())["deletion_requested_at"] = QDateTime::currentSecsSinceEpoch();
            exchange.respond(204);
        });
}

} // namespace zivazivu::standin
