/*
 * Serves the notices on a person's record and the summary of their history. Listing notices is
 * left to the shared collection routes, which are handed `unread` as their test; marking a notice
 * read fills in the `read_at` field that this test looks at, so the two must agree on it.
 */
#include "standin/notice_share_routes.h"

#include "standin/json_io.h"

namespace zivazivu::standin {

namespace {

// The fallback is static because a reference to it is returned; a missing collection reads as an
// empty one.
const boost::json::object& seedObject(PersonRecords& records, std::string_view collection) {
    static const boost::json::object empty;
    const boost::json::value* value = records.store().find(collection);
    return value && value->is_object() ? value->as_object() : empty;
}

// A missing `read_at` and a null one both count as unread.
bool unread(const boost::json::object& notice, const http::Request&, PersonRecords&) {
    const boost::json::value* readAt = notice.if_contains("read_at");
    return !readAt || readAt->is_null();
}

void markRead(http::Exchange& exchange, const PathParams& params, PersonRecords& records) {
    const qint64 id = params.value(QStringLiteral("id")).toLongLong();
    // Marking the same notice again replaces the earlier time.
    records.entry("notifications", records.holderOf("notifications", exchange.request(), id),
                  id)["read_at"] = toJson(records.nowText());
    respondJson(exchange, 200, {{"ok", true}});
}

// The summaries are keyed by the person's number as text; a person without one gets a null summary
// with status 200, not an error.
void summary(http::Exchange& exchange, PersonRecords& records) {
    const std::string person = std::to_string(records.personOf(exchange.request()));
    const boost::json::value* found = seedObject(records, "history_summary").if_contains(person);
    respondJson(exchange, 200, found ? *found : boost::json::object{{"summary", nullptr}});
}

} // namespace

void addNoticeShareRoutes(Router& router, PersonRecords& records) {
    addCollectionRoutes(router, records,
                        {"notifications", QStringLiteral("/notifications"), false, {}, {}, unread});
    router.add("POST", QStringLiteral("/notifications/{id}/read"),
               [&records](http::Exchange& exchange, const PathParams& params) {
                   markRead(exchange, params, records);
               });
    router.add(
        "GET", QStringLiteral("/history/summary"),
        [&records](http::Exchange& exchange, const PathParams&) { summary(exchange, records); });
}

} // namespace zivazivu::standin
