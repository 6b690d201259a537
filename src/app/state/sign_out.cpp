/*
 * Runs the sign-out as a fixed chain of replaceable steps, and removes leftover copies on disk
 * when the process ends or starts without a kept session. The three asynchronous steps are awaited
 * one after another; the last two run directly.
 */
#include "state/sign_out.h"

#include "core/account_cache_dir.h"
#include "core/auth/firebase_auth_service.h"
#include "core/auth/session.h"
#include "state/active_profile_state.h"
#include "state/conditions_state.h"
#include "state/profile_cache.h"
#include "state/profile_state.h"
#include "state/reminder_service.h"

namespace zivazivu {
namespace {

void removeLocalCopiesOf(const QString& uid) {
    ProfileCache::remove();
    AccountCacheDir::removeFor(QString::fromLatin1(AccountCacheDir::kDocumentPages), uid);
}

bool sessionIsKept() {
    return FirebaseAuthService::instance().getCurrentUser().has_value();
}

} // namespace

SignOutSteps SignOutSteps::standard() {
    // The list is evaluated when the steps are made, before any of them runs, so the uid captured
    // last is still that of the account being signed out.
    return {
        [] { return Session::clear(); },
        [] { return ReminderService::instance().cancelAll(); },
        [] { return ActiveProfileState::instance().clear(); },
        [] {
            ProfileState::instance().clear();
            // Kept pages read the cached conditions again for whoever comes next.
            ConditionsState::instance().invalidate();
        },
        // The account is known only until the provider has signed it out.
        [uid = AccountCacheDir::currentAccountId()] { removeLocalCopiesOf(uid); },
    };
}

// The steps are taken by value, so the functions and their captures live in the coroutine across
// its waits.
QCoro::Task<void> signOutEverything(SignOutSteps steps) {
    co_await steps.signOutProvider();
    co_await steps.cancelReminders();
    co_await steps.clearPeople();
    steps.clearAccount();
    steps.removeLocalCopies();
}

void removeMemoryOnlySessionCopies() {
    if (!sessionIsKept())
        removeLocalCopiesOf(AccountCacheDir::currentAccountId());
}

void sweepCopiesWithoutKeptSession() {
    if (sessionIsKept())
        return;
    ProfileCache::remove();
    // Copies of every account go, since no current account tells whose were left behind.
    AccountCacheDir::removeAll(QString::fromLatin1(AccountCacheDir::kDocumentPages));
}

} // namespace zivazivu
