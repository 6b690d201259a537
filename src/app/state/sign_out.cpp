#include "state/sign_out.h"

#include "core/auth/session.h"
#include "state/active_profile_state.h"
#include "state/profile_cache.h"
#include "state/profile_state.h"
#include "state/reminder_service.h"

namespace zivazivu {

SignOutSteps SignOutSteps::standard() {
    return {
        [] { return Session::clear(); },
        [] { return ReminderService::instance().cancelAll(); },
        [] { return ActiveProfileState::instance().clear(); },
        [] { ProfileState::instance().clear(); },
        [] { ProfileCache::remove(); },
    };
}

QCoro::Task<void> signOutEverything(SignOutSteps steps) {
    co_await steps.signOutProvider();
    co_await steps.cancelReminders();
    co_await steps.clearPeople();
    steps.clearAccount();
    steps.removeLocalCopies();
}

} // namespace zivazivu
