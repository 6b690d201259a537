// One exchange with a server over the network: time-outs by phase,
// redirects followed (identity headers kept to the first origin), and every
// outcome turned into a response or an HttpFailure.
#pragma once

#include "core/network/http_failure.h"
#include "zivazivu_sdk/src/plain_http.h"

#include <QCoroTask>
#include <QNetworkAccessManager>
#include <QNetworkRequest>

#include <chrono>
#include <memory>
#include <optional>

namespace zivazivu {

class AbortSignal;
class Clock;

struct TransferLimits {
    std::chrono::milliseconds connectTimeout;
    std::chrono::milliseconds sendTimeout;
    std::chrono::milliseconds receiveTimeout;
    int maxRedirects;
    qint64 maxAnswerBytes = sdk::kMaxAnswerBytes;
    // What the whole request, its earlier tries included, has left; none
    // without a bound.
    std::optional<std::chrono::milliseconds> timeLeft{};

    // The longest one try may take: the whole request, its retries
    // included, ends within it.
    constexpr std::chrono::milliseconds whole() const {
        return connectTimeout + sendTimeout + receiveTimeout;
    }
};

struct Outgoing {
    QByteArray method;
    QNetworkRequest request;
    QByteArray body;
    std::shared_ptr<AbortSignal> abort{};
};

// The failure of a request its caller aborted.
HttpFailure abortedFailure();
// The failure of a request whose client went while it was under way.
HttpFailure clientGoneFailure();

// Completes with any answer that has a status (the caller applies the
// status rule); throws HttpFailure when there is none.
QCoro::Task<HttpResponse> transfer(QNetworkAccessManager& network, Outgoing outgoing,
                                   TransferLimits limits);
// The same with the time-outs on `clock`'s timers, for a manager on a thread
// other than the one the process-wide clock serves.
QCoro::Task<HttpResponse> transfer(QNetworkAccessManager& network, Outgoing outgoing,
                                   TransferLimits limits, Clock& clock);

// The headers that name the caller; they never follow a redirect to another
// origin or from https to http.
bool isIdentityHeader(QByteArrayView name);

} // namespace zivazivu
