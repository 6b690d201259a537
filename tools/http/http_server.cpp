/*
 * Listens on the loopback address and hands each accepted socket to a new Connection together with
 * the handler and the limits.
 */
#include "http/http_server.h"

#include "http/connection.h"

#include <QHostAddress>
#include <QTcpSocket>

namespace zivazivu::http {

Server::Server(Handler handler, Limits limits, QObject* parent)
    : QObject(parent)
    , m_handler(std::move(handler))
    , m_limits(limits) {
    connect(&m_tcp, &QTcpServer::newConnection, this, &Server::acceptConnections);
}

bool Server::listen(quint16 port) {
    return m_tcp.listen(QHostAddress::LocalHost, port);
}

QUrl Server::baseUrl() const {
    return QUrl(QStringLiteral("http://127.0.0.1:%1").arg(port()));
}

void Server::acceptConnections() {
    // One signal can stand for several waiting sockets, so the queue is drained until it yields
    // null.
    while (QTcpSocket* socket = m_tcp.nextPendingConnection())
        new Connection(socket, m_handler, m_limits, this);
}

} // namespace zivazivu::http

#include "moc_http_server.cpp"
