/*
 * Keeps lists of JSON entries in the store, one list per collection and key, and serves them as
 * HTTP routes. The key is the caller's e-mail for account-wide collections and the person's id as
 * text for the others. A handler works out the key from the request, fetches the list or entry by
 * reference and changes it in place, so the store holds all the data. Such a reference holds only
 * until its list next grows or shrinks.
 */
#include "standin/person_records.h"

#include "standin/caller.h"
#include "standin/json_io.h"
#include "standin/person_scope.h"

namespace zivazivu::standin {

namespace {

std::string keyText(const QString& key) {
    return key.toStdString();
}

qint64 idOf(const PathParams& params) {
    bool ok = false;
    const qint64 id = params.value(QStringLiteral("id")).toLongLong(&ok);
    if (!ok)
        throw HttpError(404, {{"error", "not_found"}});
    return id;
}

} // namespace

QString queryValue(const http::Request& request, const QString& key) {
    for (const auto& [name, value] : request.query) {
        if (name == key)
            return value;
    }
    return {};
}

QString textOf(const boost::json::object& entry, std::string_view key) {
    const boost::json::value* value = entry.if_contains(key);
    return value && value->is_string() ? fromJson(value->as_string()) : QString();
}

PersonRecords::PersonRecords(JsonStore& store, Now now)
    : m_store(store)
    , m_now(std::move(now)) {}

QString PersonRecords::accountOf(const http::Request& request) const {
    return requireCaller(request).email;
}

qint64 PersonRecords::personOf(const http::Request& request) const {
    return personScope(m_store, request).personId;
}

// Reading is enough to create the empty object and list. A value of another kind found in either
// place is replaced, so whatever it held is lost.
boost::json::array& PersonRecords::entries(std::string_view collection, const QString& key) {
    boost::json::value& all = m_store[collection];
    if (!all.is_object())
        all = boost::json::object();
    boost::json::value& list = all.as_object()[keyText(key)];
    if (!list.is_array())
        list = boost::json::array();
    return list.as_array();
}

boost::json::object& PersonRecords::entry(std::string_view collection, const QString& key,
                                          qint64 id) {
    for (boost::json::value& item : entries(collection, key)) {
        const boost::json::value* itemId = item.as_object().if_contains("id");
        if (itemId && itemId->is_number() && itemId->to_number<qint64>() == id)
            return item.as_object();
    }
    throw HttpError(404, {{"error", "not_found"}});
}

void PersonRecords::remove(std::string_view collection, const QString& key, qint64 id) {
    boost::json::array& list = entries(collection, key);
    for (auto it = list.begin(); it != list.end(); ++it) {
        const boost::json::value* itemId = it->as_object().if_contains("id");
        if (itemId && itemId->is_number() && itemId->to_number<qint64>() == id) {
            list.erase(it);
            return;
        }
    }
    throw HttpError(404, {{"error", "not_found"}});
}

QString PersonRecords::holderOf(std::string_view collection, const http::Request& request,
                                qint64 id) {
    // The lookup goes through find() and if_contains() instead of entries(), because it may be
    // asked about many persons and must not leave an empty list behind for each.
    const qint64 personId = personHolding(m_store, request, id, [this, collection](qint64 p) {
        const boost::json::value* all = m_store.find(collection);
        const boost::json::value* list =
            all && all->is_object() ? all->as_object().if_contains(std::to_string(p)) : nullptr;
        return list && list->is_array() ? &list->as_array() : nullptr;
    });
    return QString::number(personId);
}

boost::json::object& PersonRecords::add(std::string_view collection, const QString& key,
                                        boost::json::object entry) {
    // One count for the whole store, so that an id names one entry anywhere.
    boost::json::object stored{{"id", nextId(m_store)}};
    for (auto& [name, value] : entry) {
        if (name != "id")
            stored[name] = std::move(value);
    }
    boost::json::array& list = entries(collection, key);
    // Inserting at the front keeps the list newest first, which the limit of the GET route relies
    // on.
    list.insert(list.begin(), std::move(stored));
    return list.front().as_object();
}

QString PersonRecords::nowText() const {
    return m_now().toUTC().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss"));
}

// The handlers keep a reference to records, which must therefore outlive the router, while routes
// is copied into each of them.
void addCollectionRoutes(Router& router, PersonRecords& records, CollectionRoutes routes) {
    const auto owner = [&records, perAccount = routes.perAccount](const http::Request& request) {
        return perAccount ? records.accountOf(request) : QString::number(records.personOf(request));
    };
    // Item routes of a per-person collection look for the person who holds the id, who may be
    // another person of the account than the one the request names. Listing and adding use the
    // request's person.
    const auto holder = [&records, routes](const http::Request& request, qint64 id) {
        return routes.perAccount ? records.accountOf(request)
                                 : records.holderOf(routes.collection, request, id);
    };
    const QString itemPath = routes.path +
                             (routes.path.endsWith(u'/') ? QString() : QStringLiteral("/")) +
                             QStringLiteral("{id}");
    router.add(
        "GET", routes.path, [&records, owner, routes](http::Exchange& exchange, const PathParams&) {
            const http::Request& request = exchange.request();
            // The cap applies only when the query holds a whole number. Without a limit, or with
            // one like "abc", everything is listed; 0 or a negative number lists nothing.
            bool capped = false;
            const qsizetype limit =
                routes.limited ? queryValue(request, QStringLiteral("limit")).toLongLong(&capped)
                               : 0;
            boost::json::array listed;
            for (const boost::json::value& entry :
                 records.entries(routes.collection, owner(request))) {
                if (capped && static_cast<qsizetype>(listed.size()) >= limit)
                    break;
                // The filter runs before an entry counts towards the limit: with a limit of 2 and
                // entries A to D of which A is refused, the answer is B and C.
                if (!routes.lists || routes.lists(entry.as_object(), request, records))
                    listed.push_back(entry);
            }
            respondJson(exchange, 200, listed);
        });
    router.add("POST", routes.path,
               [&records, owner, routes](http::Exchange& exchange, const PathParams&) {
                   boost::json::object entry = requestObject(exchange.request());
                   // The server's time replaces a created_at from the client. complete runs
                   // afterwards and may still change it, but the entry has no id of the store yet.
                   entry["created_at"] = toJson(records.nowText());
                   if (routes.complete)
                       routes.complete(entry, records);
                   respondJson(
                       exchange, 201,
                       records.add(routes.collection, owner(exchange.request()), std::move(entry)));
               });
    router.add("DELETE", itemPath,
               [&records, holder, routes](http::Exchange& exchange, const PathParams& params) {
                   const qint64 id = idOf(params);
                   records.remove(routes.collection, holder(exchange.request(), id), id);
                   exchange.respond(204, {}, {});
               });
    if (routes.updateMethod.isEmpty())
        return;
    router.add(routes.updateMethod, itemPath,
               [&records, holder, routes](http::Exchange& exchange, const PathParams& params) {
                   const qint64 id = idOf(params);
                   boost::json::object& stored =
                       records.entry(routes.collection, holder(exchange.request(), id), id);
                   // Only the members sent are overwritten and the others stay; a null is stored
                   // as null. The id is skipped so that the entry can still be found, and
                   // updated_at is set last so that a client's value doesn't survive.
                   for (auto& [name, value] : requestObject(exchange.request())) {
                       if (name != "id")
                           stored[name] = value;
                   }
                   stored["updated_at"] = toJson(records.nowText());
                   respondJson(exchange, 200, stored);
               });
}

} // namespace zivazivu::standin
