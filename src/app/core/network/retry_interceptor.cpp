/*
 * Decides whether a failed request may be sent again, how long to wait first, and which text
 * describes the failure.
 */
#include "core/network/retry_interceptor.h"

#include "zivazivu_sdk/src/plain_http.h"

namespace zivazivu::RetryInterceptor {

bool shouldRetry(const HttpFailure& failure, QByteArrayView method) {
    switch (failure.kind()) {
    case HttpFailure::Kind::ConnectionError:
    case HttpFailure::Kind::ConnectTimeout:
    case HttpFailure::Kind::SendTimeout:
    case HttpFailure::Kind::ReceiveTimeout:
        // Reached for connection failures and time-outs alone; an answer with an error status is
        // not retried here.
        return sdk::isRepeatable(method) || failure.unsent();
    default:
        return false;
    }
}

// Attempts count from 0 and are clamped to the table: 0 waits 250 ms, 2 waits 1000 ms, and 7 also
// 1000 ms.
std::chrono::milliseconds delayFor(int attempt) {
    return kDelays[static_cast<std::size_t>(std::clamp(attempt, 0, kMaxRetries - 1))];
}

QString describe(const HttpFailure& failure) {
    if (!failure.message().isEmpty())
        return failure.message();
    if (!failure.error().isEmpty())
        return failure.error();
    return HttpFailure::kindName(failure.kind());
}

} // namespace zivazivu::RetryInterceptor
