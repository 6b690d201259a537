// Which failures are worth sending again, and after how long.
#pragma once

#include "core/network/http_failure.h"

#include <QByteArray>

#include <array>
#include <chrono>

namespace zivazivu::RetryInterceptor {

inline constexpr int kMaxRetries = 3;
inline constexpr std::array<std::chrono::milliseconds, kMaxRetries> kDelays{
    std::chrono::milliseconds(250), std::chrono::milliseconds(500),
    std::chrono::milliseconds(1000)};

// Failures of the connection and time-outs are retried for methods that are
// safe to repeat; a POST or PATCH only when it cannot have reached the
// server, as it could otherwise act twice.
bool shouldRetry(const HttpFailure& failure, QByteArrayView method);
std::chrono::milliseconds delayFor(int attempt);
QString describe(const HttpFailure& failure);

} // namespace zivazivu::RetryInterceptor
