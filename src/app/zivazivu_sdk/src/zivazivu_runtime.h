// What a client takes from its surroundings: the time, how it waits, the
// back-off jitter and how long one exchange may take. The application gives
// its own clock; tests give theirs and a fixed jitter.
#pragma once

#include <QCoroTask>
#include <QDateTime>

#include <chrono>
#include <functional>

namespace zivazivu::sdk {

struct ZivazivuRuntime {
    std::function<QDateTime()> now;
    std::function<QCoro::Task<void>(std::chrono::milliseconds)> sleep;
    // A whole number from 0 to bound - 1.
    std::function<int(int bound)> random;
    // The bound of one exchange with the server; running out is a failure.
    std::chrono::milliseconds timeout{std::chrono::seconds(20)};

    // The system clock, a timer, and a pseudo-random source with no fixed seed.
    static ZivazivuRuntime standard();
};

} // namespace zivazivu::sdk
