/*
 * Finds the route for a request and runs its handler. Paths are compared segment by segment, in
 * the order the routes were added, and the first one that fits both path and method answers. A
 * segment in braces passes its text on to the handler by name. Exceptions from a handler become
 * answers here, so a handler refuses a request by throwing HttpError.
 */
#include "standin/router.h"

#include "standin/json_io.h"

namespace zivazivu::standin {

namespace {
bool isParameter(const QString& segment) {
    // The size test leaves "{}" a plain segment, as it has no name to store the text under.
    return segment.size() > 2 && segment.startsWith(u'{') && segment.endsWith(u'}');
}

// A handler that fails halfway through its answer can only cut it off.
void answerFailure(http::Exchange& exchange, int status, const boost::json::value& body) {
    if (exchange.status() == 0)
        respondJson(exchange, status, body);
    else
        exchange.closeConnection();
}

QStringList decodedSegments(const QByteArray& rawPath) {
    QStringList segments;
    // Split before decoding, so an encoded slash stays inside its segment: "a%2Fb" is one segment,
    // "a/b".
    for (const QByteArray& raw : rawPath.split('/'))
        segments.append(QString::fromUtf8(QByteArray::fromPercentEncoding(raw)));
    return segments;
}
} // namespace

void Router::add(QByteArray method, const QString& pattern, RouteHandler handler) {
    m_routes.push_back({std::move(method), pattern.split(u'/'), std::move(handler)});
}

std::optional<PathParams> Router::match(const Route& route, const QStringList& segments) {
    // Empty segments count, so "/labs/" has three and "/labs" two, and neither matches the other.
    if (route.segments.size() != segments.size())
        return std::nullopt;
    PathParams params;
    for (qsizetype i = 0; i < segments.size(); ++i) {
        const QString& expected = route.segments[i];
        if (isParameter(expected)) {
            // A parameter needs some text: "/symptoms/" does not match "/symptoms/{id}".
            if (segments[i].isEmpty())
                return std::nullopt;
            params.insert(expected.mid(1, expected.size() - 2), segments[i]);
        } else if (expected != segments[i]) {
            return std::nullopt;
        }
    }
    return params;
}

void Router::dispatch(http::Exchange& exchange) const {
    const http::Request& request = exchange.request();
    const QStringList segments = decodedSegments(request.rawPath);
    QByteArrayList allowed;
    for (const Route& route : m_routes) {
        const std::optional<PathParams> params = match(route, segments);
        if (!params)
            continue;
        if (route.method != request.method) {
            // The path fits but not the method. The search goes on, as a later route may take it,
            // and the method is kept for the Allow header of a 405.
            allowed.append(route.method);
            continue;
        }
        try {
            route.handler(exchange, *params);
        } catch (const HttpError& error) {
            answerFailure(exchange, error.status, error.body);
        } catch (const std::exception&) {
            answerFailure(exchange, 500, {{"error", "internal"}});
        }
        return;
    }
    if (allowed.isEmpty()) {
        respondJson(exchange, 404, {{"error", "not_found"}});
        return;
    }
    respondJson(exchange, 405, {{"error", "method_not_allowed"}}, {{"Allow", allowed.join(", ")}});
}

} // namespace zivazivu::standin
