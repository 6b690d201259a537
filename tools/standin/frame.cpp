#include "standin/frame.h"

#include "standin/json_io.h"

namespace zivazivu::standin {

namespace {
constexpr QByteArrayView kControlPrefix = "/_standin/";
}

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
}

bool Frame::listen(quint16 port) {
    return m_server.listen(port);
}

void Frame::handle(http::Exchange& exchange) {
    const http::Request& request = exchange.request();
    if (!request.rawPath.startsWith(kControlPrefix))
        m_recorded.push_back(request);
    if (m_log) {
        connect(&exchange, &http::Exchange::headWritten, this, [this, &exchange](int status) {
            const http::Request& r = exchange.request();
            m_log(m_name + ' ' + r.method + ' ' + r.rawPath + ' ' + QByteArray::number(status));
        });
    }
    const bool writes = request.method != "GET" && request.method != "HEAD" &&
                        !request.rawPath.startsWith(kControlPrefix);
    m_router.dispatch(exchange);
    if (writes && m_written)
        m_written();
}

} // namespace zivazivu::standin

#include "moc_frame.cpp"
