// One stand-in server: its routes, its record of what clients sent and its
// optional request log. Every frame answers GET /_standin/health, lists or
// clears its record under /_standin/requests and takes faults under
// /_standin/faults.
#pragma once

#include "http/http_server.h"
#include "standin/fault_switch.h"
#include "standin/router.h"

#include <QObject>

#include <functional>
#include <vector>

namespace zivazivu::standin {

// Receives one line per request (server, method, path, status); never the
// query, headers or body, which may carry tokens or health data.
using LogSink = std::function<void(const QByteArray& line)>;

class Frame : public QObject {
    Q_OBJECT
public:
    Frame(QByteArray name, LogSink log, QObject* parent = nullptr);

    const QByteArray& name() const { return m_name; }
    Router& router() { return m_router; }
    bool listen(quint16 port);
    quint16 port() const { return m_server.port(); }
    QUrl baseUrl() const { return m_server.baseUrl(); }
    QString errorString() const { return m_server.errorString(); }
    // Called after each request that may have changed the store (any method
    // but GET and HEAD), once its handler has run.
    void onWrite(std::function<void()> written) { m_written = std::move(written); }
    // Every request outside /_standin/ waits this long before its answer,
    // a fault's delay on top.
    void setAnswerDelay(int ms) { m_answerDelayMs = ms; }
    // The requests outside /_standin/ in the order they came.
    const std::vector<http::Request>& recordedRequests() const { return m_recorded; }

private:
    void handle(http::Exchange& exchange);
    void answer(http::Exchange& exchange, const Fault* fault);

    QByteArray m_name;
    LogSink m_log;
    Router m_router;
    FaultSwitch m_faults;
    http::Server m_server;
    std::vector<http::Request> m_recorded;
    std::function<void()> m_written;
    int m_answerDelayMs = 0;
};

} // namespace zivazivu::standin
