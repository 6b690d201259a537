/*
 * Lists and stores periods of sleep, in two layers. The public methods are not coroutines: they
 * build the arguments and return a task from fetch or store wrapped by rest::wrapFailures with a
 * Romanian message prefix. The inner coroutines send the request, check its status and only then
 * read the body into entries.
 */
#include "services/sleep_api.h"

#include "models/json_typed_fields.h"
#include "models/model_list.h"
#include "services/limited_request.h"

namespace zivazivu {

namespace {

QCoro::Task<std::vector<SleepEntry>> fetch(QueryItems query) {
    RestRequest request{"GET", QStringLiteral("/sleep"), std::move(query)};
    const RestAnswer answer = co_await rest::sendLimited(std::move(request));
    // The status is checked first, so that an error body is not read as a list.
    rest::acceptStatus(answer.status, {200}, QStringLiteral("Eroare somn [GET]: "), answer.body);
    co_return json::modelsOf(rest::listItems(answer.body), &SleepEntry::fromMap);
}

QCoro::Task<SleepEntry> store(SleepEntry entry) {
    RestRequest request{"POST", QStringLiteral("/sleep"), {}, entry.toJson()};
    RestAnswer answer = co_await rest::sendLimited(std::move(request));
    co_return SleepEntry::fromMap(
        rest::createdObject(std::move(answer), {201}, QStringLiteral("Eroare somn [POST]: ")));
}

} // namespace

QCoro::Task<std::vector<SleepEntry>> SleepApi::list(QDateTime from, std::optional<QDateTime> to,
                                                    int limit, std::optional<QString> tz) {
    // The offset is fixed at 0: a longer list needs a larger limit, as there is no paging here.
    QueryItems query{
        {"limit", limit}, {"offset", 0}, {"from", json::toJson(json::isoAsHeld(from))}};
    if (to)
        query["to"] = json::toJson(json::isoAsHeld(*to));
    if (tz)
        query["tz"] = json::toJson(*tz);
    return rest::wrapFailures(fetch(std::move(query)), QStringLiteral("Eroare listare somn: "));
}

QCoro::Task<SleepEntry> SleepApi::create(SleepEntry entry) {
    return rest::wrapFailures(store(std::move(entry)), QStringLiteral("Eroare salvare somn: "));
}

} // namespace zivazivu
