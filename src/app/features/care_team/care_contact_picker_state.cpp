/*
 * Loads the care team for a picker and publishes the list with its loading and failed flags. One
 * coroutine does the work, signalling a change when it starts and again when the result is in.
 */
#include "features/care_team/care_contact_picker_state.h"

#include "core/error_text.h"
#include "features/care_team/care_contact_view.h"
#include "services/family_care_api.h"

#include <QLoggingCategory>
#include <QPointer>

namespace zivazivu {

namespace {
Q_LOGGING_CATEGORY(lcCarePicker, "zivazivu.care_team.picker")
} // namespace

CareContactPickerState::CareContactPickerState(QObject* parent)
    : QObject(parent) {}

// The task is not awaited: run() starts at once, so the loading state is signalled before this
// returns.
void CareContactPickerState::load() {
    run();
}

QCoro::Task<void> CareContactPickerState::run() {
    QPointer<CareContactPickerState> self(this);
    m_loading = true;
    m_failed = false;
    Q_EMIT changed();
    // Results gather in locals, because this object may be destroyed during the wait. No member is
    // touched until `self` has been checked.
    QVariantList contacts;
    bool failed = false;
    try {
        for (const CareContact& contact : co_await FamilyCareApi::careTeam())
            contacts.append(careContactView(contact));
    } catch (...) {
        failed = true;
        qCWarning(lcCarePicker).noquote()
            << "the care team could not be read:" << errorText(std::current_exception());
    }
    if (!self)
        co_return;
    // A failed fetch leaves `contacts` empty, so it replaces the earlier list too.
    m_contacts = contacts;
    m_failed = failed;
    m_loading = false;
    Q_EMIT changed();
}

} // namespace zivazivu

#include "moc_care_contact_picker_state.cpp"
