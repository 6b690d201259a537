/*
 * Holds the draft of a care contact while a form edits it, checks it, and sends it to the API as a
 * create or an update. begin() fills the draft and starts a new session, the setters change the
 * draft, and save() passes a copy to send(). That coroutine reports back only if the form still
 * exists and is in the same session. The opened signal refreshes what is read once per opening,
 * changed what follows the edits.
 */
#include "features/careteam/care_contact_form_state.h"

#include "core/error_text.h"
#include "core/log.h"
#include "features/careteam/care_team_visuals.h"
#include "features/careteam/contact_checks.h"
#include "l10n/t.h"
#include "services/family_care_api.h"
#include "state/active_profile_state.h"

#include <QPointer>

#include <algorithm>

namespace zivazivu {

using namespace Qt::StringLiterals;

namespace {

// Answers a pointer into the given draft, good only as long as that draft lives. An unknown field
// name gives null, which setText takes as nothing to do.
QString* fieldOf(CareContactDraft& draft, const QString& field) {
    const std::pair<const char16_t*, QString*> fields[] = {{u"name", &draft.name},
                                                           {u"specialty", &draft.specialty},
                                                           {u"organization", &draft.organization},
                                                           {u"phone", &draft.phone},
                                                           {u"email", &draft.email},
                                                           {u"address", &draft.address},
                                                           {u"hours", &draft.hours},
                                                           {u"note", &draft.note}};
    for (const auto& [name, text] : fields) {
        if (field == QStringView(name))
            return text;
    }
    return nullptr;
}

} // namespace

CareContactFormState::CareContactFormState(QObject* parent)
    : QObject(parent) {
    m_draft.kind = u"family_doctor"_s;
}

void CareContactFormState::begin(const QVariant& contact, const QVariantList& preselected) {
    // A save still under way belongs to the session before; with the number raised, send() drops
    // its result instead of reporting it on the form now open.
    ++m_session;
    // A copy, so the people offered stay the same until the next begin(), even if the profiles
    // change meanwhile.
    m_people = ActiveProfileState::instance().profiles();
    m_saving = false;
    m_failure = {};
    // The type must match exactly: an empty variant, or one holding anything else, starts a new
    // contact.
    if (contact.metaType() == QMetaType::fromType<CareContact>()) {
        const CareContact edited = contact.value<CareContact>();
        m_draft = CareContactDraft::from(edited);
        m_editId = edited.id;
    } else {
        m_draft = CareContactDraft{};
        m_draft.kind = u"family_doctor"_s;
        for (const QVariant& id : preselected) {
            // A null id would turn into 0 in toLongLong and assign a person nobody chose.
            if (id.isValid() && !id.isNull())
                m_draft.assign(id.toLongLong());
        }
        m_editId.reset();
    }
    // Both signals are needed: texts, kinds and people listen to opened, the other changing
    // properties to changed.
    Q_EMIT opened();
    Q_EMIT changed();
}

void CareContactFormState::chooseKind(const QString& kind) {
    m_draft.kind = kind;
    Q_EMIT changed();
}

void CareContactFormState::setText(const QString& field, const QString& text) {
    QString* target = fieldOf(m_draft, field);
    if (!target)
        return;
    *target = text;
    // Phone and email decide their error texts and canSave. The remaining fields are stored
    // silently, and texts is not announced here, so typing does not make the form read its own
    // text back.
    if (field == u"name" || field == u"phone" || field == u"email")
        Q_EMIT changed();
}

QString CareContactFormState::phoneError() const {
    return plausiblePhone(m_draft.phone) ? QString() : T()->sePhoneNotANumber();
}

QString CareContactFormState::emailError() const {
    return plausibleEmail(m_draft.email) ? QString() : T()->seEmailNotAnAddress();
}

bool CareContactFormState::canSave() const {
    return m_draft.isValid() && plausiblePhone(m_draft.phone) && plausibleEmail(m_draft.email);
}

void CareContactFormState::togglePerson(qint64 id) {
    const bool on = std::find(m_draft.profileIds.begin(), m_draft.profileIds.end(), id) !=
                    m_draft.profileIds.end();
    if (on)
        m_draft.unassign(id);
    else
        m_draft.assign(id);
    Q_EMIT changed();
}

QString CareContactFormState::title() const {
    return editing() ? T()->edit() : T()->ccsMedicSauClinicaNoua();
}

QVariantList CareContactFormState::kinds() const {
    QVariantList list;
    for (const KeyLabel& kind : kCareKinds())
        list.append(QVariantMap{{u"kind"_s, kind.key},
                                {u"label"_s, kind.label},
                                {u"icon"_s, careKindIcon(kind.key)},
                                {u"color"_s, careKindColor(kind.key)}});
    return list;
}

bool CareContactFormState::place() const {
    return isCarePlace(m_draft.kind);
}

QVariantMap CareContactFormState::texts() const {
    return {{u"name"_s, m_draft.name},
            {u"specialty"_s, m_draft.specialty},
            {u"organization"_s, m_draft.organization},
            {u"phone"_s, m_draft.phone},
            {u"email"_s, m_draft.email},
            {u"address"_s, m_draft.address},
            {u"hours"_s, m_draft.hours},
            {u"note"_s, m_draft.note}};
}

QVariantList CareContactFormState::people() const {
    return carePeopleView(m_people);
}

QVariantList CareContactFormState::chosenPeople() const {
    QVariantList ids;
    for (const qint64 id : m_draft.profileIds)
        ids.append(id);
    return ids;
}

void CareContactFormState::save() {
    // The m_saving test keeps a second press from sending the same new contact twice.
    if (!canSave() || m_saving)
        return;
    m_saving = true;
    m_failure = {};
    Q_EMIT changed();
    // The id and the draft go by value, since the coroutine runs on after this call returns; edits
    // made meanwhile do not alter the request.
    send(m_editId, m_draft);
}

QCoro::Task<void> CareContactFormState::send(std::optional<qint64> id, CareContactDraft draft) {
    QPointer<CareContactFormState> self(this);
    const quint64 session = m_session;
    std::optional<CareContact> stored;
    std::exception_ptr failure;
    try {
        // One co_await per statement: g++ 12 miscompiles them inside ?:.
        if (id)
            stored = co_await FamilyCareApi::update(*id, std::move(draft));
        else
            stored = co_await FamilyCareApi::create(std::move(draft));
    } catch (...) {
        // Kept for after the session check, because the form may be gone by now; the log line is
        // written either way.
        failure = std::current_exception();
        qCWarning(lcApp).noquote() << "CareContactForm: " << errorText(failure);
    }
    // The pointer is tested first, as m_session is itself a member of the form that may have been
    // destroyed.
    if (!self || session != m_session)
        co_return;
    // On success m_saving stays set, so save() does nothing more until begin() clears it.
    if (stored) {
        Q_EMIT saved(QVariant::fromValue(*stored));
        co_return;
    }
    m_saving = false;
    m_failure = saveFailure(failure, T()->ccsNuAmPututSalvaVerifica());
    Q_EMIT changed();
}

} // namespace zivazivu

#include "moc_care_contact_form_state.cpp"
