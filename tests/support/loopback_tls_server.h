// An https server on 127.0.0.1 for tests of what a client does at a secure
// address: it answers every request with one fixed reply. While it lives the
// process trusts its certificate, a test key that nothing else trusts.
#pragma once

#include <QObject>
#include <QSslConfiguration>
#include <QSslServer>
#include <QUrl>

namespace zivazivu::testing {

class LoopbackTlsServer : public QObject {
    Q_OBJECT
public:
    // `reply` is sent as it stands: status line, headers and body.
    explicit LoopbackTlsServer(QByteArray reply, QObject* parent = nullptr);
    ~LoopbackTlsServer() override;

    QUrl url(const QString& path) const;
    int requests() const { return m_requests; }

private:
    void serve(QTcpSocket* socket);

    QByteArray m_reply;
    QSslServer m_server;
    QSslConfiguration m_trusted;
    int m_requests = 0;
};

} // namespace zivazivu::testing
