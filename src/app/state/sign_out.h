// Every sign-out of the interface: the identity provider first, so that a
// refused sign-out leaves the account as it was, then every local trace of
// the account.
#pragma once

#include <QCoroTask>

#include <functional>

namespace zivazivu {

struct SignOutSteps {
    std::function<QCoro::Task<void>()> signOutProvider;
    std::function<QCoro::Task<void>()> cancelReminders;
    std::function<QCoro::Task<void>()> clearPeople;
    std::function<void()> clearAccount;
    std::function<void()> removeLocalCopies;

    static SignOutSteps standard();
};

// A failing step ends the chain and reaches the caller.
QCoro::Task<void> signOutEverything(SignOutSteps steps = SignOutSteps::standard());

// A session kept in memory only (QR, Google, password) ends with the process:
// nothing of its account stays on disk. Run as the process ends.
void removeMemoryOnlySessionCopies();
// At the start, without a kept session, no account's copies are current:
// those a memory-only session left behind when the process was killed go.
void sweepCopiesWithoutKeptSession();

} // namespace zivazivu
