// Receives the browser's redirect at the end of a desktop sign-in: a
// listener on 127.0.0.1 that answers one request to its path and hands on
// the request's query.
#pragma once

#include <QCoroTask>
#include <QTcpServer>
#include <QUrl>
#include <QUrlQuery>

#include <chrono>

namespace zivazivu {

class LoopbackRedirect {
public:
    // Listens at once on a free port; throws AuthError when it cannot.
    LoopbackRedirect();

    // http://127.0.0.1:<port>/callback
    QUrl redirectUri() const;
    // The query of the first request to the callback path; throws AuthError
    // when none comes within the time.
    QCoro::Task<QUrlQuery> wait(std::chrono::milliseconds timeout);

private:
    QTcpServer m_server;
};

} // namespace zivazivu
