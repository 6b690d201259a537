/*
 * Loads the family history and the parent links of the account, and derives from them what the
 * section displays for the person concerned. That person is looked up afresh on each call, so the
 * section follows a switch of the active profile without loading again. Saving parents, from the
 * dialog or from the suggestion, goes through one coroutine that loads everything again once the
 * server has accepted.
 */
#include "features/family_history/family_history_section_state.h"

#include "core/error_text.h"
#include "core/log.h"
#include "features/family_history/family_history_rules.h"
#include "l10n/t.h"
#include "state/active_profile_state.h"
#include "state/app_notice.h"

#include <QPointer>

namespace zivazivu {

using namespace Qt::StringLiterals;

namespace {

std::optional<PatientProfile> me() {
    const ActiveProfileState& people = ActiveProfileState::instance();
    return personConcerned(people.active(), people.profiles());
}

QString firstNames(const std::vector<PatientProfile>& people) {
    QStringList names;
    for (const PatientProfile& person : people)
        names.append(person.firstName());
    return names.join(T()->fhsSi());
}

} // namespace

FamilyHistorySectionState::FamilyHistorySectionState(QObject* parent)
    : QObject(parent) {
    // The derived values depend on the active person and the people list as well as on this
    // object's fields, so a change there must be passed on for the views to read them again.
    connect(&ActiveProfileState::instance(), &ActiveProfileState::changed, this,
            &FamilyHistorySectionState::changed);
}

void FamilyHistorySectionState::load() {
    fetch();
}

// Each request has its own try block, so a failure of the first is logged and the second is still
// awaited. A failure of either one marks the whole load as failed.
QCoro::Task<void> FamilyHistorySectionState::fetch() {
    QPointer<FamilyHistorySectionState> self(this);
    // Both go out at once.
    QCoro::Task<FamilyHistory> history = FamilyCareApi::familyHistory();
    QCoro::Task<FamilyLinks> links = FamilyCareApi::links();
    std::optional<FamilyHistory> readHistory;
    std::optional<FamilyLinks> readLinks;
    try {
        readHistory = co_await std::move(history);
    } catch (...) {
        qCWarning(lcApp).noquote() << "FamilyHistory: " << errorText(std::current_exception());
    }
    try {
        readLinks = co_await std::move(links);
    } catch (...) {
        qCWarning(lcApp).noquote()
            << "FamilyHistory.links: " << errorText(std::current_exception());
    }
    // The object may have been destroyed during the waits; no member may be touched before this
    // check.
    if (!self)
        co_return;
    // History and links are replaced together, so the two fields come from the same load. On
    // failure the old values stay, but shown() answers "failed" until a later load succeeds.
    if (readHistory && readLinks) {
        m_history = std::move(readHistory);
        m_links = std::move(readLinks);
        m_failed = false;
    } else {
        m_failed = true;
    }
    Q_EMIT changed();
}

QString FamilyHistorySectionState::shown() const {
    const std::optional<PatientProfile> person = me();
    const auto suggested =
        person ? suggestedParents(m_links, *person, ActiveProfileState::instance().profiles())
               : std::vector<PatientProfile>{};
    return familyHistoryShown(m_failed, m_history, person, suggested);
}

QVariantList FamilyHistorySectionState::rows() const {
    return m_history ? familyHistoryRows(*m_history) : QVariantList{};
}

int FamilyHistorySectionState::count() const {
    return m_history ? familyConditionCount(*m_history) : 0;
}

// Reads the same suggestion list as shown(), so it makes a full sentence only when there is
// somebody to name; without a person it is empty.
QString FamilyHistorySectionState::question() const {
    const std::optional<PatientProfile> person = me();
    if (!person)
        return {};
    const auto t = T();
    const QString start =
        person->isPrimary ? t->fhsParintiiTaiSunt() : t->fhsParintiiLuiP1Sunt(person->firstName());
    const auto suggested =
        suggestedParents(m_links, *person, ActiveProfileState::instance().profiles());
    return start + u' ' + firstNames(suggested) + u'?';
}

QString FamilyHistorySectionState::dialogTitle() const {
    const std::optional<PatientProfile> person = me();
    if (!person || person->isPrimary)
        return T()->fpsParintiiTai();
    return T()->fpsParintiiLuiP1(person->firstName());
}

// Gives an empty list both before the links have arrived and when no parents are set.
QVariantList FamilyHistorySectionState::currentParents() const {
    QVariantList pairs;
    const std::optional<PatientProfile> person = me();
    if (!person || !m_links)
        return pairs;
    for (const FamilyLink& link : m_links->parentsOf(person->id))
        pairs.append(QVariantMap{{u"profileId"_s, link.parentProfileId}, {u"role"_s, link.role}});
    return pairs;
}

qint64 FamilyHistorySectionState::personId() const {
    const std::optional<PatientProfile> person = me();
    return person ? person->id : -1;
}

// The child's id is fixed here, before the request starts, so switching the active person
// meanwhile does not change whose parents are saved. A missing key in a pair reads as id 0 or an
// empty role.
void FamilyHistorySectionState::saveParents(const QVariantList& pairs) {
    const std::optional<PatientProfile> person = me();
    if (!person)
        return;
    std::vector<ParentAssignment> parents;
    for (const QVariant& pair : pairs) {
        const QVariantMap values = pair.toMap();
        parents.push_back(
            {values.value(u"profileId"_s).toLongLong(), values.value(u"role"_s).toString()});
    }
    save(person->id, std::move(parents));
}

void FamilyHistorySectionState::acceptSuggestion() {
    const std::optional<PatientProfile> person = me();
    if (!person)
        return;
    std::vector<ParentAssignment> parents;
    // A suggestion carries ids without roles, so each one is saved under the neutral "parent".
    for (const PatientProfile& parent :
         suggestedParents(m_links, *person, ActiveProfileState::instance().profiles()))
        parents.push_back({parent.id, u"parent"_s});
    save(person->id, std::move(parents));
}

// A failure leaves the loaded data as it was and shows the error notice only while the section
// still exists. After a success the data is fetched again instead of being patched here, since new
// parents can change the history as well as the links.
QCoro::Task<void> FamilyHistorySectionState::save(qint64 childId,
                                                  std::vector<ParentAssignment> pairs) {
    QPointer<FamilyHistorySectionState> self(this);
    try {
        co_await FamilyCareApi::setParents(childId, std::move(pairs));
    } catch (...) {
        qCWarning(lcApp).noquote()
            << "FamilyHistory.setParents: " << errorText(std::current_exception());
        if (self)
            AppNotice::instance().show(T()->fhsNuAmPututSalvaParintii(), AppNotice::Tone::Error);
        co_return;
    }
    if (self)
        load();
}

} // namespace zivazivu

#include "moc_family_history_section_state.cpp"
