/*
 * Finds out which account and which person a request is about, and hands out references to their
 * data in the store. The caller's e-mail leads to an entry of "family", whose "profiles" list the
 * ids of the people it may reach, and each id leads to an entry of "persons". prepareCollections
 * must have run first, since the lookups assume that these objects and the id counter exist. A
 * request from an unknown account creates the account and its first person on the way.
 */
#include "standin/person_scope.h"

#include "standin/caller.h"
#include "standin/json_io.h"

#include <QDateTime>

#include <algorithm>

namespace zivazivu::standin {
namespace {

std::string key(qint64 id) {
    return std::to_string(id);
}

} // namespace

void prepareCollections(JsonStore& store) {
    for (const char* collection :
         {"family", "persons", "invites", "record", "immunity", "immunity_checkins"})
        if (!store[collection].is_object())
            store[collection] = boost::json::object{};
    // nextId counts up before it returns, so the counter starts one below: 50000 here makes 50001
    // the first id given.
    if (!store["next_id"].is_int64())
        store["next_id"] = kFirstCreatedId - 1;
}

boost::json::object& callerAccount(JsonStore& store, const http::Request& request) {
    const Caller caller = requireCaller(request);
    boost::json::value& family = store["family"];
    const std::string email = caller.email.toStdString();
    if (boost::json::value* account = family.as_object().if_contains(email))
        return account->as_object();
    // A newly registered account starts with its own, empty record, under
    // the name it registered with.
    const qint64 self = nextId(store);
    const QString name = caller.name.isEmpty() ? caller.email.section(u'@', 0, 0) : caller.name;
    store["persons"].as_object()[key(self)] = {{"id", self},
                                               {"display_name", toJson(name)},
                                               {"relation", "self"},
                                               {"is_primary", true},
                                               {"home_email", email}};
    // The person's id is drawn first and the account's second, so on a fresh counter they are
    // 50001 and 50002. The new person is both the only profile and the active one.
    family.as_object()[email] = {{"user_id", nextId(store)},
                                 {"name", toJson(name)},
                                 {"active_profile_id", self},
                                 {"profiles", {self}}};
    return family.as_object()[email].as_object();
}

boost::json::object* accountHolder(JsonStore& store, const http::Request& request) {
    boost::json::object& account = callerAccount(store, request);
    const boost::json::string email = toJson(requireCaller(request).email);
    for (const boost::json::value& id : account.at("profiles").as_array()) {
        boost::json::object* own = person(store, id.to_number<qint64>());
        // A profile whose home_email is another account's is passed over even if it is marked
        // primary, so a shared person isn't taken for the caller.
        if (!own || own->at("home_email") != email)
            continue;
        const boost::json::value* primary = own->if_contains("is_primary");
        if (primary && primary->is_bool() && primary->as_bool())
            return own;
    }
    return nullptr;
}

void nameAccountHolder(JsonStore& store, const http::Request& request, const QString& name) {
    callerAccount(store, request)["name"] = toJson(name);
    if (boost::json::object* own = accountHolder(store, request))
        (*own)["display_name"] = toJson(name);
}

bool accountHasPerson(const boost::json::object& account, qint64 personId) {
    for (const boost::json::value& id : account.at("profiles").as_array())
        if (id.to_number<qint64>() == personId)
            return true;
    return false;
}

PersonScope personScope(JsonStore& store, const http::Request& request) {
    boost::json::object& account = callerAccount(store, request);
    // Without the header the first of the profiles counts, not active_profile_id, so the list must
    // not be empty.
    qint64 personId = account.at("profiles").as_array().front().to_number<qint64>();
    if (const std::optional<QByteArray> header = request.header("X-Profile-Id")) {
        bool ok = false;
        personId = header->toLongLong(&ok);
        // A header that isn't a number is refused just like a person of another account.
        if (!ok || !accountHasPerson(account, personId))
            throw HttpError(403, {{"detail", "profile_not_accessible"}});
    }
    return {&account, personId};
}

bool holdsId(const boost::json::array& list, qint64 id) {
    return std::any_of(list.begin(), list.end(), [id](const boost::json::value& entry) {
        const boost::json::value* entryId =
            entry.is_object() ? entry.as_object().if_contains("id") : nullptr;
        return entryId && entryId->is_number() && entryId->to_number<qint64>() == id;
    });
}

qint64 personHolding(JsonStore& store, const http::Request& request, qint64 id,
                     const PersonList& listOf) {
    const PersonScope scope = personScope(store, request);
    const auto holds = [&listOf, id](qint64 personId) {
        const boost::json::array* list = listOf(personId);
        return list && holdsId(*list, id);
    };
    if (holds(scope.personId))
        return scope.personId;
    bool elsewhere = false;
    // A match in another account is only noted and the search goes on, because a person of the
    // caller's may still follow with the same id. Whether it is 403 or 404 is decided after
    // everyone has been asked.
    for (const auto& [key, entry] : store["persons"].as_object()) {
        const qint64 personId = entry.as_object().at("id").to_number<qint64>();
        if (personId == scope.personId || !holds(personId))
            continue;
        if (accountHasPerson(*scope.account, personId))
            return personId;
        elsewhere = true;
    }
    if (elsewhere)
        throw HttpError(403, {{"detail", "profile_not_accessible"}});
    throw HttpError(404, {{"detail", "not_found"}});
}

// Unlike a plain lookup, this leaves an empty record and list in the store, also when the id
// belongs to no person.
boost::json::array& recordList(JsonStore& store, qint64 personId, std::string_view name) {
    boost::json::value& lists = store["record"].as_object()[std::to_string(personId)];
    if (!lists.is_object())
        lists = boost::json::object{};
    boost::json::value& list = lists.as_object()[name];
    if (!list.is_array())
        list = boost::json::array{};
    return list.as_array();
}

boost::json::object* person(JsonStore& store, qint64 personId) {
    boost::json::value* found = store["persons"].as_object().if_contains(key(personId));
    return found ? &found->as_object() : nullptr;
}

qint64 nextId(JsonStore& store) {
    return ++store["next_id"].as_int64();
}

// Qt gives milliseconds, and the three literal zeros fill them up to microseconds: 7 ms is written
// as .007000.
std::string serverTime(const QDateTime& at) {
    return at.toUTC().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz000")).toStdString();
}

std::string serverNow() {
    return serverTime(QDateTime::currentDateTimeUtc());
}

} // namespace zivazivu::standin
