// A platform client against the fake server, with a runtime whose waits
// are recorded and return at once, and a fixed jitter.
#pragma once

#include "support/fake_http_server.h"
#include "zivazivu_sdk/src/zivazivu.h"
#include "zivazivu_sdk/src/zivazivu_exception.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <vector>

namespace zivazivu::testing {

struct RecordingRuntime {
    std::vector<std::chrono::milliseconds> waits;
    QDateTime now = QDateTime(QDate(2026, 12, 1), QTime(9, 0));
    int jitter = 0;

    sdk::ZivazivuRuntime runtime(std::chrono::milliseconds timeout = std::chrono::seconds(20)) {
        return {
            [this] { return now; },
            [this](std::chrono::milliseconds delay) -> QCoro::Task<void> {
                waits.push_back(delay);
                co_return;
            },
            [this](int) { return jitter; },
            timeout,
        };
    }
};

template <class Action> sdk::ZivazivuException zivazivuFailureOf(Action action) {
    try {
        action();
    } catch (const sdk::ZivazivuException& failure) {
        return failure;
    }
    throw std::runtime_error("expected a ZivazivuException");
}

} // namespace zivazivu::testing
