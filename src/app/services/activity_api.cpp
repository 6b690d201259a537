/*
 * Lists and adds activity entries in two layers. The coroutines fetch() and store() send the
 * request, check the status and build the models; the public methods prepare the input and pass
 * those tasks through rest::wrapFailures() with a message prefix of their own.
 */
#include "services/activity_api.h"

#include "models/json_typed_fields.h"
#include "models/model_list.h"
#include "services/limited_request.h"

namespace zivazivu {

namespace {

// Takes the query by value, so the coroutine frame owns it after list(), a plain function, has
// returned.
QCoro::Task<std::vector<ActivityEntry>> fetch(QueryItems query) {
    RestRequest request{"GET", QStringLiteral("/activity"), std::move(query)};
    const RestAnswer answer = co_await rest::sendLimited(std::move(request));
    rest::acceptStatus(answer.status, {200}, QStringLiteral("Eroare activitate [GET]: "),
                       answer.body);
    co_return json::modelsOf(rest::listItems(answer.body), &ActivityEntry::fromMap);
}

QCoro::Task<ActivityEntry> store(ActivityEntry entry) {
    RestRequest request{"POST", QStringLiteral("/activity"), {}, entry.toJson()};
    RestAnswer answer = co_await rest::sendLimited(std::move(request));
    // The result is built from the server's answer, not from the entry that was sent.
    co_return ActivityEntry::fromMap(rest::createdObject(
        std::move(answer), {201}, QStringLiteral("Eroare activitate [POST]: ")));
}

} // namespace

// With the defaults the query is limit=50 and offset=0 alone: an absent bound or time zone is left
// out, not sent empty. The offset is fixed, so there is no paging here.
QCoro::Task<std::vector<ActivityEntry>> ActivityApi::list(std::optional<QDateTime> from,
                                                          std::optional<QDateTime> to, int limit,
                                                          std::optional<QString> tz) {
    QueryItems query{{"limit", limit}, {"offset", 0}};
    if (from)
        query["from"] = json::toJson(json::isoAsHeld(*from));
    if (to)
        query["to"] = json::toJson(json::isoAsHeld(*to));
    if (tz)
        query["tz"] = json::toJson(*tz);
    return rest::wrapFailures(fetch(std::move(query)),
                              QStringLiteral("Eroare listare activitate: "));
}

QCoro::Task<ActivityEntry> ActivityApi::create(ActivityEntry entry) {
    return rest::wrapFailures(store(std::move(entry)),
                              QStringLiteral("Eroare salvare activitate: "));
}

} // namespace zivazivu
