// One client connection: parses its requests and answers them one at a time.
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

    QTcpSocket* m_socket;
    Server::Handler m_handler;
    RequestParser m_parser;
    std::deque<Request> m_waiting;
    QPointer<Exchange> m_current;
    bool m_closing = false;
    QTimer m_linger;
};

} // namespace zivazivu::http
