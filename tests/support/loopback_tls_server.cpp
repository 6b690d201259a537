#include "support/loopback_tls_server.h"

#include <QSslCertificate>
#include <QSslKey>
#include <QTcpSocket>

#include <memory>
#include <stdexcept>

namespace zivazivu::testing {
namespace {

// For localhost and 127.0.0.1, from 2000 to 2100.
constexpr char kCertificate[] = R"(-----BEGIN CERTIFICATE-----
MIIBZzCCAQ2gAwIBAgIBATAKBggqhkjOPQQDAjAUMRIwEAYDVQQDDAlsb2NhbGhv
c3QwIBcNMDAwMTAxMDAwMDAwWhgPMjEwMDAxMDEwMDAwMDBaMBQxEjAQBgNVBAMM
CWxvY2FsaG9zdDBZMBMGByqGSM49AgEGCCqGSM49AwEHA0IABBBEAImrpgRzxGDD
U0G5zXn3nTrHLuDg+T1pjO4HOC4p6qzAoeXvdG8tiOIg+LUGJ32NaiW09q/SpG5A
YyBbTMSjTjBMMBoGA1UdEQQTMBGCCWxvY2FsaG9zdIcEfwAAATAPBgNVHRMBAf8E
BTADAQH/MB0GA1UdDgQWBBT59exPMDxlsaMy7j4YRaOihi3G7zAKBggqhkjOPQQD
AgNIADBFAiAtCbsbXyiJL8BEbJq1ADNYWO++vlxKX+QC8W9f0JYWfQIhAPj1ejUb
6PtjfkAbJQ6dRJR3JVxt2RNS3s5xb5XhQbAZ
-----END CERTIFICATE-----
)";

constexpr char kKey[] = R"(-----BEGIN PRIVATE KEY-----
MIGHAgEAMBMGByqGSM49AgEGCCqGSM49AwEHBG0wawIBAQQglFHRpfTO8RADKtIq
GYSkTJd0V0y2L+jhRb7JGMYIx2ChRANCAAQQRACJq6YEc8Rgw1NBuc159506xy7g
4Pk9aYzuBzguKeqswKHl73RvLYjiIPi1Bid9jWoltPav0qRuQGMgW0zE
-----END PRIVATE KEY-----
)";

} // namespace

LoopbackTlsServer::LoopbackTlsServer(QByteArray reply, QObject* parent)
    : QObject(parent)
    , m_reply(std::move(reply))
    , m_trusted(QSslConfiguration::defaultConfiguration()) {
    const QSslCertificate certificate(QByteArray(kCertificate), QSsl::Pem);
    QSslConfiguration served = QSslConfiguration::defaultConfiguration();
    served.setLocalCertificate(certificate);
    served.setPrivateKey(QSslKey(QByteArray(kKey), QSsl::Ec, QSsl::Pem));
    m_server.setSslConfiguration(served);
    if (!m_server.listen(QHostAddress::LocalHost))
        throw std::runtime_error("LoopbackTlsServer: cannot listen");
    QSslConfiguration trusting = m_trusted;
    trusting.addCaCertificate(certificate);
    QSslConfiguration::setDefaultConfiguration(trusting);
    connect(&m_server, &QTcpServer::pendingConnectionAvailable, this, [this] {
        while (QTcpSocket* socket = m_server.nextPendingConnection())
            serve(socket);
    });
}

LoopbackTlsServer::~LoopbackTlsServer() {
    QSslConfiguration::setDefaultConfiguration(m_trusted);
}

QUrl LoopbackTlsServer::url(const QString& path) const {
    return QUrl(QStringLiteral("https://127.0.0.1:%1%2").arg(m_server.serverPort()).arg(path));
}

void LoopbackTlsServer::serve(QTcpSocket* socket) {
    socket->setParent(this);
    auto head = std::make_shared<QByteArray>();
    const auto read = [this, socket, head] {
        *head += socket->readAll();
        if (!head->contains("\r\n\r\n"))
            return;
        head->clear();
        ++m_requests;
        socket->write(m_reply);
        socket->disconnectFromHost();
    };
    connect(socket, &QTcpSocket::readyRead, socket, read);
    // The request may have come with the handshake, before the socket was taken.
    if (socket->bytesAvailable() > 0)
        read();
}

} // namespace zivazivu::testing

#include "moc_loopback_tls_server.cpp"
