// Whose data a request reads or writes: the caller's account (from the
// bearer token) and the person it names in "X-Profile-Id", which must be one
// of that account's people; without the header, the account's own record.
#pragma once

#include "http/http_message.h"
#include "standin/json_store.h"

#include <boost/json.hpp>

#include <functional>

namespace zivazivu::standin {

struct PersonScope {
    boost::json::object* account; // the caller's entry of "family"
    qint64 personId;
};

// Makes the collections the people and record routes keep. A handler holds
// references into the store, which a new top-level collection would move:
// they must all exist before the first request.
void prepareCollections(JsonStore& store);

// The caller's account, made with a record of its own on the first request
// of an account the seed does not know. Throws HttpError 401 without a caller.
boost::json::object& callerAccount(JsonStore& store, const http::Request& request);
// Throws HttpError 403 when the person is not one of the caller's.
PersonScope personScope(JsonStore& store, const http::Request& request);

// The list of one person's entries, null when the person has none.
using PersonList = std::function<const boost::json::array*(qint64 personId)>;
// The person whose list holds the entry with the id: the request's person
// first, else another person of the caller's account, so that a screen may
// act on any of them. Throws HttpError 404 when no list has the id, and 403
// when only a person of another account holds it.
qint64 personHolding(JsonStore& store, const http::Request& request, qint64 id,
                     const PersonList& listOf);
bool holdsId(const boost::json::array& list, qint64 id);
// The caller's own primary person, null before the account has one.
boost::json::object* accountHolder(JsonStore& store, const http::Request& request);
// Gives the account holder's name to the caller's account and its own person.
void nameAccountHolder(JsonStore& store, const http::Request& request, const QString& name);

bool accountHasPerson(const boost::json::object& account, qint64 personId);
// The person's entry of "persons", null when there is none.
boost::json::object* person(JsonStore& store, qint64 personId);
// One list of the person's record ("medications", "diseases", …), created
// empty.
boost::json::array& recordList(JsonStore& store, qint64 personId, std::string_view name);

// The first id the stand-in gives to what it creates; the seed's are below.
inline constexpr qint64 kFirstCreatedId = 50'001;
// A fresh id for anything the stand-in creates.
qint64 nextId(JsonStore& store);

// A time as the server writes times: naive UTC with microseconds.
std::string serverTime(const QDateTime& at);
// The wall clock's now, so written.
std::string serverNow();

} // namespace zivazivu::standin
