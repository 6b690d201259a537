/*
 * Loads the active person's care contacts as ready card views and derives the section's state,
 * count and texts from them. load() numbers each request, fetch() awaits the answer and stores it
 * unless a later request has already been applied, and `changed` makes the getters be read again.
 */
#include "features/careteam/my_doctors_section_state.h"

#include "core/error_text.h"
#include "core/log.h"
#include "features/careteam/care_team_visuals.h"
#include "l10n/t.h"
#include "services/family_care_api.h"
#include "state/active_profile_state.h"

#include <QPointer>

namespace zivazivu {

using namespace Qt::StringLiterals;

MyDoctorsSectionState::MyDoctorsSectionState(QObject* parent)
    : QObject(parent) {
    // emptyText() and preselected() read the active person live, so a switch must be announced
    // here; it does not start a load.
    connect(&ActiveProfileState::instance(), &ActiveProfileState::changed, this,
            &MyDoctorsSectionState::changed);
}

void MyDoctorsSectionState::load() {
    fetch(++m_issued);
}

QCoro::Task<void> MyDoctorsSectionState::fetch(quint64 request) {
    QPointer<MyDoctorsSectionState> self(this);
    std::optional<QVariantList> views;
    try {
        const std::vector<CareContact> contacts = co_await FamilyCareApi::careTeam(true);
        views.emplace();
        // No people are passed, so the cards carry no avatars or first name.
        for (const CareContact& contact : contacts)
            views->append(careContactView(contact));
    } catch (...) {
        qCWarning(lcApp).noquote() << "MyDoctorsSection: " << errorText(std::current_exception());
    }
    // If request 2 was applied first, a late answer to request 1 stops here, as 1 < 2.
    if (!self || request < m_applied)
        co_return;
    m_applied = request;
    m_error = !views;
    // A failed load keeps the previous cards, though content() reports the error before looking at
    // them.
    if (views)
        m_contacts = std::move(views);
    Q_EMIT changed();
}

QString MyDoctorsSectionState::content() const {
    if (m_error)
        return u"error"_s;
    if (!m_contacts)
        return u"loading"_s;
    return m_contacts->isEmpty() ? u"empty"_s : u"contacts"_s;
}

QString MyDoctorsSectionState::count() const {
    return m_contacts && !m_contacts->isEmpty() ? QString::number(m_contacts->size()) : QString();
}

QString MyDoctorsSectionState::emptyText() const {
    const std::optional<PatientProfile>& active = ActiveProfileState::instance().active();
    if (!active || active->isPrimary)
        return T()->mdsAdaugaMediculDeFamilieSau();
    return T()->mdsNiciunMedicTrecutPentruP1(active->firstName());
}

QVariantList MyDoctorsSectionState::preselected() const {
    return activePersonPreselection();
}

} // namespace zivazivu

#include "moc_my_doctors_section_state.cpp"
