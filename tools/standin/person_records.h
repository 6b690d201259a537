// The demo family's record kept per person: collections of entries per person that the
// record routes list, add to, change and delete in memory.
#pragma once

#include "http/exchange.h"
#include "standin/json_store.h"
#include "standin/router.h"

#include <boost/json.hpp>

#include <QDateTime>
#include <QString>

#include <functional>

namespace zivazivu::standin {

using Now = std::function<QDateTime()>;

class PersonRecords {
public:
    PersonRecords(JsonStore& store, Now now);

    // The person whose record the request reads (see personScope).
    qint64 personOf(const http::Request& request) const;
    // The caller's e-mail, the key of account-wide data.
    QString accountOf(const http::Request& request) const;

    // The entries of collection kept under key, created empty.
    boost::json::array& entries(std::string_view collection, const QString& key);
    // The entry with the id, or 404.
    boost::json::object& entry(std::string_view collection, const QString& key, qint64 id);
    void remove(std::string_view collection, const QString& key, qint64 id);
    // Of a collection kept per person: the key of the caller's person whose
    // entries hold the id (see personHolding).
    QString holderOf(std::string_view collection, const http::Request& request, qint64 id);
    // Gives the entry the store's next id and puts it first.
    boost::json::object& add(std::string_view collection, const QString& key,
                             boost::json::object entry);

    // The server's time form: UTC without a zone designator.
    QString nowText() const;
    QDateTime now() const { return m_now(); }
    JsonStore& store() { return m_store; }

private:
    JsonStore& m_store;
    Now m_now;
};

// How one collection's routes complete what a client sends.
struct CollectionRoutes {
    std::string_view collection;
    QString path; // "/vitals/"; the entry's path adds "{id}" (with a "/" when missing)
    bool perAccount = false;
    // Fills in what the server adds to a new entry (times, derived values).
    std::function<void(boost::json::object& entry, PersonRecords& records)> complete = {};
    QByteArray updateMethod = {}; // "PUT" or "PATCH"; none: entries are not changed
    // Whether a listed entry answers the request (a window, a scope).
    std::function<bool(const boost::json::object& entry, const http::Request& request,
                       PersonRecords& records)>
        lists = {};
    // Whether a "limit" query caps the list (the newest that many).
    bool limited = false;
};

// The first value of a query parameter, or an empty text.
QString queryValue(const http::Request& request, const QString& key);
QString textOf(const boost::json::object& entry, std::string_view key);

// GET path lists the entries newest first as stored, POST path adds one,
// DELETE (and the update method) act on path + "{id}".
void addCollectionRoutes(Router& router, PersonRecords& records, CollectionRoutes routes);

} // namespace zivazivu::standin
