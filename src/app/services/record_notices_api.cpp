/*
 * Fetches the unread notifications, marks one as read and fetches the record's summary, each with
 * a single request.
 */
#include "services/record_notices_api.h"

#include "models/model_list.h"
#include "services/rest_request.h"

namespace zivazivu {

QCoro::Task<std::vector<AppNotification>> NotificationsApi::list() {
    RestRequest request{"GET", QStringLiteral("/notifications")};
    // Asks for at most 50 unread entries; no further page is requested.
    request.query = {{"unread", true}, {"limit", 50}};
    RestAnswer answer = co_await rest::send(std::move(request));
    // An empty answer gives an empty list. The rule for elements that are not objects is Fail,
    // where readList would default to Skip.
    co_return json::listOf<AppNotification>(rest::expectArray(std::move(answer.body)),
                                            json::NonObjects::Fail);
}

QCoro::Task<void> NotificationsApi::markRead(qint64 id) {
    RestRequest request{"POST", QStringLiteral("/notifications/") + rest::segment(id) +
                                    QStringLiteral("/read")};
    // The answer is dropped, but a failed request still throws.
    co_await rest::send(std::move(request));
}

QCoro::Task<HistorySummary> HistorySummaryApi::fetch() {
    RestRequest request{"GET", QStringLiteral("/history/summary")};
    RestAnswer answer = co_await rest::send(std::move(request));
    co_return HistorySummary::fromJson(rest::expectObject(std::move(answer.body)));
}

} // namespace zivazivu
