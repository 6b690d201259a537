/*
 * Reads the care team and turns it into card views, the active person's contacts first and marked
 * with a chip. load() starts the coroutine run(), which announces the loading, waits for the API,
 * fills a local list and then publishes list and flags together with one signal.
 */
#include "features/careteam/care_contact_picker_state.h"

#include "core/error_text.h"
#include "features/careteam/care_contact_order.h"
#include "features/careteam/care_team_visuals.h"
#include "services/family_care_api.h"
#include "state/active_profile_state.h"

#include <QLoggingCategory>
#include <QPointer>

namespace zivazivu {

namespace {
Q_LOGGING_CATEGORY(lcCarePicker, "zivazivu.careteam.picker")
} // namespace

CareContactPickerState::CareContactPickerState(QObject* parent)
    : QObject(parent) {}

void CareContactPickerState::load() {
    run();
}

QVariantList CareContactPickerState::preselected() const {
    return activePersonPreselection();
}

QCoro::Task<void> CareContactPickerState::run() {
    QPointer<CareContactPickerState> self(this);
    m_loading = true;
    m_failed = false;
    Q_EMIT changed();
    QVariantList contacts;
    bool failed = false;
    try {
        const std::vector<CareContact> team = co_await FamilyCareApi::careTeam();
        // Read after the wait, so the order and the chips follow whoever is active when the answer
        // arrives.
        const std::optional<PatientProfile>& active = ActiveProfileState::instance().active();
        const std::optional<qint64> personId =
            active ? std::optional<qint64>(active->id) : std::nullopt;
        for (const CareContact& contact : orderForPerson(team, personId)) {
            QVariantMap view = careContactView(contact);
            // isAssignedTo is false without a person id, so `active` is dereferenced only when it
            // holds a profile.
            view[QStringLiteral("chip")] =
                isAssignedTo(contact, personId) ? active->firstName() : QString();
            contacts.append(view);
        }
    } catch (...) {
        failed = true;
        qCWarning(lcCarePicker).noquote()
            << "the care team could not be read:" << errorText(std::current_exception());
    }
    // Up to here only locals were touched since the wait; the members below need the object alive.
    if (!self)
        co_return;
    m_contacts = contacts;
    m_failed = failed;
    m_loading = false;
    Q_EMIT changed();
}

} // namespace zivazivu

#include "moc_care_contact_picker_state.cpp"
