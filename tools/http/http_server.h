// A minimal HTTP/1.1 and HTTP/2 server on the loopback interface, for the fakes of the
// tests and the stand-in servers.
#pragma once

#include "http/exchange.h"
#include "http/request_parser.h"

#include <QObject>
#include <QTcpServer>
#include <QUrl>

#include <functional>

namespace zivazivu::http {

class Server : public QObject {
    Q_OBJECT
public:
    // Called once per request, in the order each connection sent them; over
    // HTTP/1.1 the next request of a connection waits until this one's
    // answer finished, over HTTP/2 each stream is answered on its own.
    using Handler = std::function<void(Exchange&)>;

    explicit Server(Handler handler, Limits limits = {}, QObject* parent = nullptr);

    // Listens on 127.0.0.1; port 0 takes a free one.
    bool listen(quint16 port = 0);
    quint16 port() const { return m_tcp.serverPort(); }
    QUrl baseUrl() const;
    QString errorString() const { return m_tcp.errorString(); }

private:
    void acceptConnections();

    Handler m_handler;
    Limits m_limits;
    QTcpServer m_tcp;
};

} // namespace zivazivu::http
