/*
 * Takes a typed code through Input, Checking, Preview and Joining, with changed() telling the view
 * about each step. submit() checks the text locally before it asks ProfilesApi for a preview, and
 * join() sends the code that was previewed. A failed request returns to Input through backWith()
 * with a message, while a successful join leaves the phase at Joining until back() or reset().
 */
#include "features/family/join_person_screen_state.h"

#include "features/family/add_profile_sheet_state.h"
#include "features/family/person_code.h"
#include "features/family/shared_person_notice.h"
#include "l10n/t.h"
#include "services/profiles_api.h"
#include "state/active_profile_state.h"
#include "state/app_notice.h"

#include <QPointer>

namespace zivazivu {

JoinPersonScreenState::JoinPersonScreenState(QObject* parent)
    : QObject(parent) {}

QString JoinPersonScreenState::previewFrom() const {
    return T()->fshJoinFrom(m_previewHome);
}

QString JoinPersonScreenState::previewExplain() const {
    return T()->fshJoinExplain(m_previewHome, m_previewName);
}

QVariantList JoinPersonScreenState::relations() const {
    return relationChoices();
}

void JoinPersonScreenState::chooseRelation(const QString& key) {
    if (key == m_relation || !isRelationChoice(key))
        return;
    m_relation = key;
    Q_EMIT changed();
}

void JoinPersonScreenState::submit(const QString& text) {
    if (m_phase != Phase::Input)
        return;
    // Tested first so that a login code gets its own message; the phase stays Input.
    if (isLoginCode(text)) {
        m_message = T()->fshErrLogin();
        Q_EMIT changed();
        return;
    }
    const std::optional<QString> code = personCodeFrom(text);
    if (!code) {
        m_message = T()->fshErrInvalid();
        Q_EMIT changed();
        return;
    }
    m_phase = Phase::Checking;
    m_message.clear();
    Q_EMIT changed();
    // The lambda captures nothing, since its closure is gone after the first suspension while its
    // parameters live on in the coroutine's frame. The QPointer turns null if the screen is
    // deleted meanwhile, hence the test after the wait.
    [](QPointer<JoinPersonScreenState> self, QString code) -> QCoro::Task<void> {
        try {
            const InvitePreview preview = co_await ProfilesApi::previewInvite(code);
            if (!self)
                co_return;
            // Stored with its preview, so later edits of the text do not change what join() sends.
            self->m_code = code;
            self->m_previewName = preview.displayName;
            self->m_previewHome = preview.homeName;
            self->m_previewAvatar = preview.avatarUrl.value_or(QString());
            self->m_phase = Phase::Preview;
            Q_EMIT self->changed();
        } catch (...) {
            if (self)
                self->backWith(joinMessageFor(shareErrorCode(std::current_exception())));
        }
    }(this, *code);
}

void JoinPersonScreenState::back() {
    backWith({});
}

// Code and preview are cleared together, so join() does nothing until another code is previewed;
// the chosen relation stays.
void JoinPersonScreenState::backWith(QString message) {
    m_phase = Phase::Input;
    m_code.reset();
    m_previewName.clear();
    m_previewHome.clear();
    m_previewAvatar.clear();
    m_message = std::move(message);
    Q_EMIT changed();
}

void JoinPersonScreenState::reset() {
    // Set before backWith(), whose one changed() then covers both.
    m_relation = QStringLiteral("child");
    backWith({});
}

void JoinPersonScreenState::join() {
    if (!m_code || m_phase != Phase::Preview)
        return;
    m_phase = Phase::Joining;
    Q_EMIT changed();
    [](QPointer<JoinPersonScreenState> self, QString code, QString relation) -> QCoro::Task<void> {
        try {
            PatientProfile person = co_await ProfilesApi::join(code, relation);
            if (!self)
                co_return;
            // Comes before joined(), so that a receiver of the signal finds the person already
            // added.
            ActiveProfileState::instance().add(person);
            SharedPersonNotice::markSeen(person);
            AppNotice::instance().show(T()->fshJoinDone(person.displayName));
            Q_EMIT self->joined(person.id);
        } catch (...) {
            if (self)
                self->backWith(joinMessageFor(shareErrorCode(std::current_exception())));
        }
    }(this, *m_code, m_relation);
}

} // namespace zivazivu

#include "moc_join_person_screen_state.cpp"
