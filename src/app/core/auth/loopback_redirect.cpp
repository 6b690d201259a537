/*
 * Serves just enough HTTP to catch one browser redirect. The constructor opens the port,
 * redirectUri() tells the address, and wait() takes connections one after another until a request
 * names the callback path or the deadline passes. Each connection goes through readTarget() and
 * gets a page from answer(), which also takes over the socket. Anything but the callback path gets
 * a 404 and the waiting goes on.
 */
#include "core/auth/loopback_redirect.h"

#include "core/auth/auth_error.h"
#include "core/later_delete.h"
#include "l10n/t.h"

#include <QCoroSignal>
#include <QCoroTcpServer>
#include <QTcpSocket>

#include <memory>

namespace zivazivu {
namespace {

constexpr const char* kPath = "/callback";
// Tested before each read, so the head can pass this size by one read before the request is given
// up.
constexpr qsizetype kMaxHead = 16 * 1024;
constexpr std::chrono::seconds kReadTimeout{10};

// The page the browser is left on, in the interface's language. The socket
// goes once the browser has the page: deleted with the redirect's server, or
// at the next turn of the event loop, it would cut the page off.
void answer(std::unique_ptr<QTcpSocket, LaterDelete> socket, QByteArrayView status,
            const QString& text) {
    const QByteArray body =
        "<!doctype html><meta charset=\"utf-8\"><title>Zivazivu Tamsel</title><p>" +
        text.toHtmlEscaped().toUtf8() + "</p>";
    // Ownership leaves the smart pointer here; from now on the socket deletes itself when it
    // disconnects.
    QTcpSocket* sending = socket.release();
    sending->setParent(nullptr);
    QObject::connect(sending, &QTcpSocket::disconnected, sending, &QObject::deleteLater);
    sending->write(
        "HTTP/1.1 " + status.toByteArray() +
        "\r\nContent-Type: text/html; charset=utf-8\r\nConnection: close\r\nContent-Length: " +
        QByteArray::number(body.size()) + "\r\n\r\n" + body);
    // Closes only after the pending bytes are written, so the page still gets out.
    sending->disconnectFromHost();
    // A socket that is already unconnected will emit no further disconnected signal, so it has to
    // be scheduled for deletion here.
    if (sending->state() == QAbstractSocket::UnconnectedState)
        sending->deleteLater();
}

// The request line's target, once the head has arrived; empty when the
// client sent something else or nothing in time.
QCoro::Task<QByteArray> readTarget(QTcpSocket& socket) {
    QByteArray head;
    // The head may come in several pieces, so the blank line is searched for in all that has been
    // gathered. Bytes already buffered are read without waiting, since readyRead may have fired
    // before this began to listen for it.
    while (!head.contains("\r\n\r\n")) {
        if (head.size() > kMaxHead)
            co_return QByteArray();
        if (!socket.bytesAvailable()) {
            const auto ready = co_await qCoro(&socket, &QTcpSocket::readyRead, kReadTimeout);
            if (!ready)
                co_return QByteArray();
        }
        head += socket.readAll();
    }
    // "GET /callback?code=x HTTP/1.1" splits into three parts and gives "/callback?code=x";
    // another method or number of parts gives an empty target.
    const QList<QByteArray> line = head.left(head.indexOf("\r\n")).split(' ');
    if (line.size() != 3 || line[0] != "GET")
        co_return QByteArray();
    co_return line[1];
}

} // namespace

LoopbackRedirect::LoopbackRedirect() {
    // Without a port argument the system picks a free one, so redirectUri() is meaningful only
    // after this has succeeded.
    if (!m_server.listen(QHostAddress::LocalHost))
        throw AuthError(QStringLiteral("google-redirect-unavailable"),
                        T()->gsiAplicatiaNuPoatePrimi());
}

QUrl LoopbackRedirect::redirectUri() const {
    return QUrl(QStringLiteral("http://127.0.0.1:%1%2")
                    .arg(m_server.serverPort())
                    .arg(QLatin1String(kPath)));
}

QCoro::Task<QUrlQuery> LoopbackRedirect::wait(std::chrono::milliseconds timeout) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    for (;;) {
        // Worked out anew for each connection, so stray requests use up the one time allowance
        // instead of renewing it: after 2 minutes of a 5 minute timeout, 3 remain.
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        if (left <= std::chrono::milliseconds::zero())
            break;
        std::unique_ptr<QTcpSocket, LaterDelete> socket(
            co_await qCoro(m_server).waitForNewConnection(left));
        if (!socket)
            break;
        const QUrl target(QString::fromLatin1(co_await readTarget(*socket)));
        // Only the path is compared, so the query may hold anything. An empty target from
        // readTarget() has an empty path and is answered with 404 as well.
        if (target.path() != QLatin1String(kPath)) {
            answer(std::move(socket), "404 Not Found", T()->gsiPaginaNuExista());
            continue;
        }
        answer(std::move(socket), "200 OK", T()->gsiPotiInchideAceastaFereastra());
        co_return QUrlQuery(target);
    }
    throw AuthError(QStringLiteral("google-sign-in-timeout"), T()->gsiAutentificareaCuGoogleNuA());
}

} // namespace zivazivu
