// The people services of the active profile state, answered by the test:
// every call waits until the test answers or fails it.
#pragma once

#include "state/active_profile_state.h"
#include "state/shared_completion.h"

#include <deque>
#include <memory>
#include <stdexcept>

namespace zivazivu::testing {

// One call's answer, which may come before or after wait() starts. The result or failure is stored
// before `arrived` completes, so a resumed waiter finds it in place.
template <class T> struct PendingAnswer {
    SharedCompletion arrived;
    std::optional<T> value;
    bool failed = false;

    void answer(T result) {
        value = std::move(result);
        arrived.complete();
    }
    void fail() {
        failed = true;
        arrived.complete();
    }
    // The coroutine keeps a plain `this`, so the object must outlive the wait. The value is copied
    // out and stays available to later waiters.
    QCoro::Task<T> wait() {
        if (!arrived.done())
            co_await arrived.wait();
        if (failed)
            throw std::runtime_error("offline");
        co_return *value;
    }
};

class ScriptedPeople {
public:
    using People = std::vector<PatientProfile>;
    using Summaries = std::vector<ProfileSummary>;

    ActiveProfileState::Services services() {
        return {
            [this]() { return push(lists)->wait(); },
            [this]() { return push(summaries)->wait(); },
            [this](qint64 id) -> QCoro::Task<PatientProfile> {
                // The id is recorded before the failure check, so refused activations are listed
                // too. Unlike the two list calls, this one finishes at once, without waiting for
                // an answer.
                activated.push_back(id);
                if (activationFails)
                    throw std::runtime_error("offline");
                co_return PatientProfile::fromJson({{"id", id}});
            },
        };
    }

    std::vector<std::shared_ptr<PendingAnswer<People>>> lists;
    std::vector<std::shared_ptr<PendingAnswer<Summaries>>> summaries;
    std::vector<qint64> activated;
    bool activationFails = false;

private:
    template <class T>
    static std::shared_ptr<PendingAnswer<T>>
    push(std::vector<std::shared_ptr<PendingAnswer<T>>>& calls) {
        // Waiting coroutines point into the shared object, not the vector, so later calls may grow
        // the vector. Its entry must stay until the wait ends.
        calls.push_back(std::make_shared<PendingAnswer<T>>());
        return calls.back();
    }
};

} // namespace zivazivu::testing
