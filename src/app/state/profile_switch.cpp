/*
 * Selects the person, marks the cached conditions as outdated and then resets the navigation, in
 * that order, so that the screens built anew find the new person already active. Views come in
 * through the singleton, which looks the id up and starts the same coroutine.
 */
#include "state/profile_switch.h"

#include "state/active_profile_state.h"
#include "state/conditions_state.h"
#include "state/log.h"
#include "state/root_navigator.h"

#include <QJSEngine>

namespace zivazivu {

QCoro::Task<void> switchProfile(QPointer<QObject> context, PatientProfile person,
                                ActiveProfileState* state) {
    ActiveProfileState& holder = state ? *state : ActiveProfileState::instance();
    // Choosing the person already active changes nothing and leaves the navigation where it is.
    if (holder.active() && holder.active()->id == person.id)
        co_return;
    co_await holder.select(std::move(person));
    ConditionsState::instance().invalidate();
    // The calling screen may have been destroyed during the wait; the QPointer is then null.
    if (context)
        RootNavigator::instance().resetTo(QStringLiteral("/home"));
}

ProfileSwitch* ProfileSwitch::create(QQmlEngine*, QJSEngine*) {
    static auto* shared = new ProfileSwitch();
    QJSEngine::setObjectOwnership(shared, QJSEngine::CppOwnership);
    return shared;
}

void ProfileSwitch::switchProfile(QObject* context, qint64 personId) {
    const std::optional<PatientProfile> person = ActiveProfileState::instance().find(personId);
    if (!person) {
        qCWarning(lcProfiles) << "switchProfile: no person" << personId;
        return;
    }
    // Qualified because the member of the same name hides the free function. The task is not
    // awaited: it runs on after this returns.
    zivazivu::switchProfile(context, *person);
}

} // namespace zivazivu

#include "moc_profile_switch.cpp"
