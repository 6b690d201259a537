/*
 * Wires the system clock, a coroutine timer and a seeded random engine into the callables of a
 * runtime, leaving the timeout at its default.
 */
#include "zivazivu_sdk/src/zivazivu_runtime.h"

#include <QCoroTimer>

#include <memory>
#include <random>

namespace zivazivu::sdk {

ZivazivuRuntime ZivazivuRuntime::standard() {
    // Held by shared pointer so that copies of the runtime draw from one sequence.
    auto engine = std::make_shared<std::mt19937>(std::random_device{}());
    return {
        [] { return QDateTime::currentDateTime(); },
        [](std::chrono::milliseconds delay) -> QCoro::Task<void> {
            co_await QCoro::sleepFor(delay);
        },
        [engine](int bound) { return std::uniform_int_distribution<int>(0, bound - 1)(*engine); },
    };
}

} // namespace zivazivu::sdk
