/*
 * Answers every request without suspending: permission is reported as unsupported, exact timing as
 * allowed, and the two remaining operations do nothing. Callers can therefore await them
 * unconditionally, as the sign-out steps do with cancelAll().
 */
#include "state/reminder_service.h"

namespace zivazivu {

ReminderService& ReminderService::instance() {
    static auto* shared = new ReminderService();
    return *shared;
}

ReminderService::ReminderService() = default;

QCoro::Task<ReminderPermission> ReminderService::permission() const {
    co_return ReminderPermission::unsupported;
}

QCoro::Task<bool> ReminderService::exactAllowed() const {
    co_return true;
}

QCoro::Task<void> ReminderService::cancelAll() {
    co_return;
}

QCoro::Task<void> ReminderService::resumed() {
    co_return;
}

} // namespace zivazivu

#include "moc_reminder_service.cpp"
