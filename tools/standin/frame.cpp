/*
 * Takes HTTP requests through one path: handle() records the request, arranges its log line, looks
 * up a fault and waits out any delay, then answer() lets either the fault or the router reply.
 * Control requests under /_standin/ skip the record, the faults and the delay, so the server can
 * still be read and reset while a fault is set. The constructor registers the control routes on
 * the same router that router() hands out for further routes.
 */
#include "standin/frame.h"

#include "standin/json_io.h"

#include <QTimer>

#include <optional>

namespace zivazivu::standin {

namespace {
constexpr QByteArrayView kControlPrefix = "/_standin/";
// Paths that end in a secret code: a device login's, a person invite's.
constexpr QByteArrayView kCodePaths[] = {"/auth/device-login/", "/profiles/invites/"};

// The path as the log shows it, without a code.
QByteArray loggedPath(const QByteArray& rawPath) {
    // A path of /auth/device-login/abc is logged as /auth/device-login/… while the bare prefix
    // holds no code and is logged as it is.
    for (const QByteArrayView prefix : kCodePaths)
        if (rawPath.startsWith(prefix) && rawPath.size() > prefix.size())
            return prefix.toByteArray() + "…";
    return rawPath;
}
} // namespace

Frame::Frame(QByteArray name, LogSink log, QObject* parent)
    : QObject(parent)
    , m_name(std::move(name))
    , m_log(std::move(log))
    , m_server([this](http::Exchange& exchange) { handle(exchange); }) {
    m_router.add(
        "GET", QStringLiteral("/_standin/health"),
        [this](http::Exchange& exchange, const PathParams&) {
            respondJson(exchange, 200, {{"status", "ok"}, {"server", m_name.toStdString()}});
        });
    m_router.add("GET", QStringLiteral("/_standin/requests"),
                 [this](http::Exchange& exchange, const PathParams&) {
                     boost::json::array requests;
                     for (const http::Request& r : m_recorded)
                         requests.push_back(describeRequest(r));
                     respondJson(exchange, 200, {{"requests", std::move(requests)}});
                 });
    m_router.add("DELETE", QStringLiteral("/_standin/requests"),
                 [this](http::Exchange& exchange, const PathParams&) {
                     m_recorded.clear();
                     exchange.respond(204);
                 });
    m_faults.addRoutes(m_router);
}

bool Frame::listen(quint16 port) {
    return m_server.listen(port);
}

void Frame::handle(http::Exchange& exchange) {
    const http::Request& request = exchange.request();
    if (!request.rawPath.startsWith(kControlPrefix))
        m_recorded.push_back(request);
    if (m_log) {
        // Connected before any answer can be sent, since answer() may run in this same call and
        // the line needs the status.
        connect(&exchange, &http::Exchange::headWritten, this, [this, &exchange](int status) {
            const http::Request& r = exchange.request();
            m_log(m_name + ' ' + r.method + ' ' + loggedPath(r.rawPath) + ' ' +
                  QByteArray::number(status));
        });
    }
    const bool control = request.rawPath.startsWith(kControlPrefix);
    const Fault* fault = control ? nullptr : m_faults.find(request.method, request.path);
    // With an answer delay of 200 ms and a fault of 500 ms the wait is 700 ms; a sum of 0 answers
    // at once, without the timer.
    const int delayMs = control ? 0 : m_answerDelayMs + (fault ? fault->delayMs : 0);
    if (delayMs > 0) {
        // A copy: the fault may be cleared while the answer waits. The
        // exchange is the timer's context, so a client that gave up cancels it.
        QTimer::singleShot(
            delayMs, &exchange,
            [this, &exchange, delayed = fault ? std::optional(*fault) : std::nullopt] {
                answer(exchange, delayed ? &*delayed : nullptr);
            });
        return;
    }
    answer(exchange, fault);
}

void Frame::answer(http::Exchange& exchange, const Fault* fault) {
    // A fault that only delays falls through to the real handler. One that replaces the answer
    // returns here, so no handler runs and m_written isn't called.
    if (fault && fault->replacesAnswer()) {
        FaultSwitch::answer(exchange, *fault);
        return;
    }
    const http::Request& request = exchange.request();
    const bool writes = request.method != "GET" && request.method != "HEAD" &&
                        !request.rawPath.startsWith(kControlPrefix);
    m_router.dispatch(exchange);
    if (writes && m_written)
        m_written();
}

} // namespace zivazivu::standin

#include "moc_frame.cpp"
