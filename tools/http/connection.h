// One client connection: parses its requests and answers them one at a time,
// or, when it opens with HTTP/2's preface, hands itself to an HTTP/2 session.
#pragma once

#include "http/http_server.h"

#include <QObject>
#include <QPointer>
#include <QTimer>

#include <deque>

class QTcpSocket;

namespace zivazivu::http {

class Connection : public QObject {
    Q_OBJECT
public:
    Connection(QTcpSocket* socket, Server::Handler handler, Limits limits, QObject* parent);

private:
    void readAvailable();
    void dispatch();
    void exchangeFinished();
    void disconnected();

    // Whether the first bytes decide yet between HTTP/1.1 and HTTP/2.
    bool takeHttp2();

    QTcpSocket* m_socket;
    Server::Handler m_handler;
    Limits m_limits;
    QByteArray m_opening;
    bool m_http1 = false;
    RequestParser m_parser;
    std::deque<Request> m_waiting;
    QPointer<Exchange> m_current;
    bool m_closing = false;
    QTimer m_linger;
};

} // namespace zivazivu::http
