/*
 * Picks at most one person whose record another account has joined and tells the home side about
 * it once. The state object waits for the account's people to load, takes the first person without
 * a seen flag, and emits the texts for the view. The flag lives in the preferences under a key
 * built from both ids, so the same person shared with a different account counts as new.
 */
#include "features/family/shared_person_notice.h"

#include "core/preferences_store.h"
#include "features/family/log.h"
#include "features/family/person_view.h"
#include "l10n/t.h"
#include "state/active_profile_state.h"

#include <QPointer>

namespace zivazivu {
namespace {

PreferencesStore& storeOr(PreferencesStore* store) {
    return store ? *store : PreferencesStore::instance();
}
} // namespace

namespace SharedPersonNotice {

// Uses the first account that is not the home one. With none in the list the second number stays
// 0: person 12 then gives "family.shared_seen.12.0".
QString key(const PatientProfile& person) {
    qint64 other = 0;
    for (const ProfileAccount& account : person.accounts) {
        if (!account.home) {
            other = account.userId;
            break;
        }
    }
    return QStringLiteral("family.shared_seen.%1.%2").arg(person.id).arg(other);
}

// A failed write is only logged, so takeNext still returns the person.
void markSeen(const PatientProfile& person, PreferencesStore* store) {
    try {
        storeOr(store).setValue(key(person), true);
    } catch (const std::exception& error) {
        qCInfo(lcFamily).noquote() << "SharedPersonNotice.markSeen failed:" << error.what();
    }
}

std::optional<PatientProfile> takeNext(const ActiveProfileState& state, PreferencesStore* store) {
    try {
        for (const PatientProfile& person : state.profiles()) {
            if (person.isLinked() || !person.sharedWith)
                continue;
            if (storeOr(store).value(key(person)).toBool())
                continue;
            markSeen(person, store);
            return person;
        }
    } catch (const std::exception& error) {
        qCInfo(lcFamily).noquote() << "SharedPersonNotice failed:" << error.what();
    }
    return std::nullopt;
}

} // namespace SharedPersonNotice

SharedPersonNoticeState::SharedPersonNoticeState(QObject* parent)
    : QObject(parent) {}

void SharedPersonNoticeState::maybeShow() {
    // The pointer is a parameter, not a capture: parameters are kept in the coroutine's frame,
    // while the lambda object is gone after the first suspension.
    [](QPointer<SharedPersonNoticeState> self) -> QCoro::Task<void> {
        ActiveProfileState& state = ActiveProfileState::instance();
        co_await state.load();
        const std::optional<PatientProfile> person = SharedPersonNotice::takeNext(state);
        if (!person || !self)
            co_return;
        const QString other = person->sharedWith.value_or(QString());
        Q_EMIT self->show(personView(*person, state), T()->fshSharedTitle(person->displayName),
                          T()->fshNoticeBody(other, person->displayName));
    }(this);
}

} // namespace zivazivu

#include "moc_shared_person_notice.cpp"
