/*
 * Reads the account's care team and derives what the screen shows: a content state, and cards
 * grouped by kind for the chosen person. start() and load() number their requests and run fetch(),
 * which skips an answer older than one already applied. remove() deletes through drop() and reads
 * the team again on success. The derived lists are computed at each read, so a changed signal is
 * enough to refresh them.
 */
#include "features/careteam/care_team_screen_state.h"

#include "core/error_text.h"
#include "core/log.h"
#include "features/careteam/care_team_visuals.h"
#include "l10n/t.h"
#include "mobile/pending_add.h"
#include "services/family_care_api.h"
#include "state/active_profile_state.h"
#include "state/app_notice.h"

#include <QPointer>

#include <algorithm>

namespace zivazivu {

using namespace Qt::StringLiterals;

CareTeamScreenState::CareTeamScreenState(QObject* parent)
    : QObject(parent) {
    // The groups, the people and the filter read the profiles directly, so a change there must be
    // announced as a change here.
    connect(&ActiveProfileState::instance(), &ActiveProfileState::changed, this,
            &CareTeamScreenState::changed);
}

void CareTeamScreenState::start() {
    // The pending add is taken only on start; load() passes false, so reading again does not ask
    // for the form once more.
    fetch(++m_issued, PendingAdd::instance().take(u"/care-team"_s));
}

void CareTeamScreenState::load() {
    fetch(++m_issued, false);
}

QCoro::Task<void> CareTeamScreenState::fetch(quint64 request, bool openAdd) {
    QPointer<CareTeamScreenState> self(this);
    // A count, not a flag, because requests can overlap and the first answer must not end the
    // loading of the second.
    ++m_pending;
    // A retry shows its own loading, not the failure it retries.
    m_loadError = false;
    Q_EMIT changed();
    // Left unset by a failure, which keeps a failed read apart from an empty team.
    std::optional<std::vector<CareContact>> contacts;
    try {
        contacts = co_await FamilyCareApi::careTeam(false);
    } catch (...) {
        qCWarning(lcApp).noquote() << "CareTeamScreen: " << errorText(std::current_exception());
    }
    if (!self)
        co_return;
    --m_pending;
    // If request 2 answers before request 1, m_applied is 2 and the late answer of 1 is ignored.
    if (request > m_applied) {
        m_applied = request;
        m_loadError = !contacts;
        // A failed read leaves the contacts of the last good one in place.
        if (contacts)
            m_contacts = std::move(contacts);
    }
    Q_EMIT changed();
    if (openAdd)
        Q_EMIT addRequested();
}

void CareTeamScreenState::choosePerson(const QVariant& id) {
    // A null or invalid id means everybody, not person 0.
    if (id.isValid() && !id.isNull())
        m_selected = id.toLongLong();
    else
        m_selected.reset();
    Q_EMIT changed();
}

void CareTeamScreenState::remove(qint64 id) {
    drop(id);
}

QCoro::Task<void> CareTeamScreenState::drop(qint64 id) {
    QPointer<CareTeamScreenState> self(this);
    try {
        co_await FamilyCareApi::delete_(id);
    } catch (...) {
        qCWarning(lcApp).noquote()
            << "CareTeamScreen.delete: " << errorText(std::current_exception());
        // The failure is logged in any case, but the notice appears only while the screen exists.
        if (self)
            AppNotice::instance().show(T()->ctsNuAmPututSterge(), AppNotice::Tone::Error);
        co_return;
    }
    if (self)
        load();
}

std::vector<CareContact> CareTeamScreenState::filtered() const {
    std::vector<CareContact> kept;
    if (!m_contacts)
        return kept;
    for (const CareContact& contact : *m_contacts) {
        if (!m_selected || std::find(contact.profileIds.begin(), contact.profileIds.end(),
                                     *m_selected) != contact.profileIds.end())
            kept.push_back(contact);
    }
    return kept;
}

QString CareTeamScreenState::content() const {
    // The order matters: the error comes first because older contacts may still be held, and an
    // unread team must be told from an empty one before filtered() makes both look alike.
    if (m_loadError)
        return u"error"_s;
    if (!m_contacts)
        return u"loading"_s;
    if (m_contacts->empty())
        return u"empty"_s;
    // There are contacts, but none for the chosen person.
    if (filtered().empty())
        return u"nobody"_s;
    return u"groups"_s;
}

QVariantList CareTeamScreenState::groups() const {
    const std::vector<CareContact> kept = filtered();
    const QList<PatientProfile>& people = ActiveProfileState::instance().profiles();
    QVariantList groups;
    // The outer loop over the kinds sets the order of the groups; a kind without cards gets no
    // heading.
    for (const KeyLabel& kind : kCareKinds()) {
        QVariantList cards;
        for (const CareContact& contact : kept) {
            if (contact.kind == kind.key)
                cards.append(careContactView(contact, people));
        }
        if (!cards.isEmpty())
            groups.append(QVariantMap{
                {u"kind"_s, kind.key}, {u"label"_s, kind.label}, {u"contacts"_s, cards}});
    }
    return groups;
}

QVariantList CareTeamScreenState::people() const {
    return carePeopleView(ActiveProfileState::instance().profiles());
}

bool CareTeamScreenState::showFilter() const {
    return ActiveProfileState::instance().profiles().size() > 1;
}

QVariant CareTeamScreenState::selectedId() const {
    // An invalid variant stands for everybody, the same value choosePerson takes to clear the
    // choice.
    return m_selected ? QVariant(*m_selected) : QVariant();
}

QVariantList CareTeamScreenState::preselected() const {
    return activePersonPreselection();
}

} // namespace zivazivu

#include "moc_care_team_screen_state.cpp"
