/*
 * Keeps faults in a table by method and path, which the control routes fill, list and empty. A PUT
 * body is checked in full before the table changes, so a refused request leaves the earlier faults
 * as they were. Looking a fault up and answering with it are separate steps, and neither waits:
 * the delay is only stored and handed out with the fault.
 */
#include "standin/fault_switch.h"

#include "standin/json_io.h"

namespace zivazivu::standin {

namespace {

constexpr int kLongestDelayMs = 10 * 60 * 1000;

// "GET" and "/bmi" make "GET /bmi"; describe cuts at the first blank, so a path may hold blanks of
// its own.
QString keyOf(const QByteArray& method, const QString& path) {
    return QString::fromLatin1(method) + u' ' + path;
}

// Empty or mistyped text counts as missing and throws a 400 such as "missing_path". The reference
// points into body, which must outlive it.
const boost::json::string& requiredText(const boost::json::object& body, std::string_view key) {
    const boost::json::value* value = body.if_contains(key);
    if (!value || !value->is_string() || value->as_string().empty())
        throw HttpError(400, {{"error", "missing_" + std::string(key)}});
    return value->as_string();
}

Fault faultOf(const boost::json::object& body) {
    Fault fault;
    if (const auto* status = body.if_contains("status")) {
        // Only a JSON integer passes: 404 is taken, while 404.0 and "404" are refused.
        if (!status->is_int64() || status->as_int64() < 100 || status->as_int64() > 599)
            throw HttpError(400, {{"error", "bad_status"}});
        fault.status = int(status->as_int64());
    }
    if (const auto* raw = body.if_contains("body")) {
        if (!raw->is_string())
            throw HttpError(400, {{"error", "bad_body"}});
        fault.body = QByteArray(raw->as_string().data(), qsizetype(raw->as_string().size()));
    }
    if (const auto* delay = body.if_contains("delay_ms")) {
        if (!delay->is_int64() || delay->as_int64() < 0 || delay->as_int64() > kLongestDelayMs)
            throw HttpError(400, {{"error", "bad_delay_ms"}});
        fault.delayMs = int(delay->as_int64());
    }
    // A delay of 0 with neither status nor body would change nothing, so it is refused; an empty
    // body text does count as a body.
    if (!fault.replacesAnswer() && fault.delayMs == 0)
        throw HttpError(400, {{"error", "no_fault"}});
    return fault;
}

boost::json::object describe(const QString& key, const Fault& fault) {
    const qsizetype blank = key.indexOf(u' ');
    boost::json::object out{{"method", toJson(key.left(blank))},
                            {"path", toJson(key.mid(blank + 1))}};
    if (fault.status)
        out["status"] = *fault.status;
    if (fault.body)
        out["body"] = boost::json::string(fault.body->constData(), std::size_t(fault.body->size()));
    out["delay_ms"] = fault.delayMs;
    return out;
}

} // namespace

void FaultSwitch::addRoutes(Router& router) {
    router.add("PUT", QStringLiteral("/_standin/faults"),
               [this](http::Exchange& exchange, const PathParams&) {
                   const boost::json::object body = requestObject(exchange.request());
                   // Upper case lets "get" match a request's "GET", as find compares the key
                   // exactly.
                   const QByteArray method =
                       fromJson(requiredText(body, "method")).toUpper().toLatin1();
                   const QString path = fromJson(requiredText(body, "path"));
                   if (!path.startsWith(u'/') || path.startsWith(u"/_standin/"))
                       throw HttpError(400, {{"error", "bad_path"}});
                   // A second PUT for the same key replaces the whole fault: a delay set after a
                   // status drops the status.
                   m_faults.insert(keyOf(method, path), faultOf(body));
                   exchange.respond(204);
               });
    router.add("GET", QStringLiteral("/_standin/faults"),
               [this](http::Exchange& exchange, const PathParams&) {
                   boost::json::array faults;
                   for (auto it = m_faults.cbegin(); it != m_faults.cend(); ++it)
                       faults.push_back(describe(it.key(), it.value()));
                   respondJson(exchange, 200, {{"faults", std::move(faults)}});
               });
    router.add("DELETE", QStringLiteral("/_standin/faults"),
               [this](http::Exchange& exchange, const PathParams&) {
                   m_faults.clear();
                   exchange.respond(204);
               });
}

// The pointer leads into the table, so it must not be kept across a later PUT or DELETE.
const Fault* FaultSwitch::find(const QByteArray& method, const QString& path) const {
    const auto it = m_faults.constFind(keyOf(method, path));
    return it == m_faults.constEnd() ? nullptr : &it.value();
}

void FaultSwitch::answer(http::Exchange& exchange, const Fault& fault) {
    if (fault.body)
        exchange.respond(fault.status.value_or(200), {{"Content-Type", "application/json"}},
                         *fault.body);
    else
        respondJson(exchange, *fault.status, {{"error", "standin_fault"}});
}

} // namespace zivazivu::standin
