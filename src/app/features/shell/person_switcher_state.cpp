/*
 * Supplies the person block and its menu, working out each answer from ActiveProfileState when it
 * is read; only the account's name and photo and the orPreferred flag are stored here. Name,
 * colours, photo and both lists start from shownPerson(), so they agree on who is shown. Changes
 * of the profiles or the language are passed on as the single changed() signal, at which QML reads
 * the properties again. Choosing a person is handed to switchProfile(), and the family page is
 * reached through RootNavigator.
 */
#include "features/shell/person_switcher_state.h"

#include "state/profile_switch.h"

#include "l10n/current_locale.h"
#include "l10n/t.h"
#include "state/active_profile_state.h"
#include "state/profile_colors.h"
#include "state/root_navigator.h"

#include <QVariantMap>

namespace zivazivu {
namespace {

const QString kFamilyRoute = QStringLiteral("/family");

// The primary flag is tested first, so a primary person reads as "self" whatever the relation
// string holds. A string not listed here falls through to the caption for other relations.
QString relationText(const PatientProfile& person) {
    const auto t = T();
    if (person.isPrimary || person.relation == u"self")
        return t->fpRelationSelf();
    if (person.relation == u"child")
        return t->fpRelationChild();
    if (person.relation == u"parent")
        return t->fpRelationParent();
    if (person.relation == u"partner" || person.relation == u"spouse")
        return t->fpRelationPartner();
    return t->fpRelationOther();
}

} // namespace

PersonSwitcherState::PersonSwitcherState(QObject* parent)
    : QObject(parent) {
    connect(&ActiveProfileState::instance(), &ActiveProfileState::changed, this,
            &PersonSwitcherState::changed);
    // people() contains translated relation captions, so a change of language must make QML read
    // it again.
    connect(&CurrentLocale::instance(), &CurrentLocale::changed, this,
            &PersonSwitcherState::changed);
}

std::optional<PatientProfile> PersonSwitcherState::shownPerson() const {
    const ActiveProfileState& state = ActiveProfileState::instance();
    // An active person wins. Without one, and with orPreferred off, this returns an empty
    // optional, and name(), photo() and colors() then fall back to the account's values.
    if (state.active() || !m_orPreferred)
        return state.active();
    return state.preferred();
}

bool PersonSwitcherState::hasPerson() const {
    return shownPerson().has_value();
}

QString PersonSwitcherState::name() const {
    const std::optional<PatientProfile> person = shownPerson();
    return person ? person->displayName : m_accountName;
}

QList<QColor> PersonSwitcherState::colors() const {
    const std::optional<PatientProfile> person = shownPerson();
    return person ? profileColorFor(*person).colors : accountProfileColor().colors;
}

QString PersonSwitcherState::photo() const {
    const std::optional<PatientProfile> person = shownPerson();
    return person ? photoOf(*person) : m_accountPhoto;
}

QString PersonSwitcherState::photoOf(const PatientProfile& person) const {
    // The account's photo takes precedence for the primary person, even over an avatarUrl. With
    // neither present the result is an empty string.
    if (person.isPrimary && !m_accountPhoto.isEmpty())
        return m_accountPhoto;
    return person.avatarUrl.value_or(QString());
}

QVariantList PersonSwitcherState::others() const {
    const std::optional<PatientProfile> shown = shownPerson();
    QVariantList list;
    for (const PatientProfile& person : ActiveProfileState::instance().profiles()) {
        // Tested before appending, so the list stops at the limit: with five people and the first
        // one shown, it holds the second, third and fourth.
        if (list.size() == kShownOthers)
            break;
        // The shown person does not count towards the limit. When nobody is shown, nobody is
        // skipped.
        if (shown && person.id == shown->id)
            continue;
        list.append(
            QVariantMap{{QStringLiteral("id"), person.id},
                        {QStringLiteral("name"), person.displayName},
                        {QStringLiteral("photo"), photoOf(person)},
                        {QStringLiteral("colors"), colorList(profileColorFor(person).colors)}});
    }
    return list;
}

QVariantList PersonSwitcherState::people() const {
    const std::optional<PatientProfile> shown = shownPerson();
    QVariantList list;
    for (const PatientProfile& person : ActiveProfileState::instance().profiles()) {
        // Unlike others(), this keeps the shown person in the list and marks the entry as active.
        // With nobody shown, every entry has active false.
        list.append(
            QVariantMap{{QStringLiteral("id"), person.id},
                        {QStringLiteral("name"), person.displayName},
                        {QStringLiteral("firstName"), person.firstName()},
                        {QStringLiteral("photo"), photoOf(person)},
                        {QStringLiteral("colors"), colorList(profileColorFor(person).colors)},
                        {QStringLiteral("relation"), relationText(person)},
                        {QStringLiteral("active"), shown && person.id == shown->id},
                        {QStringLiteral("primary"), person.isPrimary},
                        {QStringLiteral("shareable"), !person.isLinked()},
                        {QStringLiteral("bloodType"), person.bloodType.value_or(QString())}});
    }
    return list;
}

bool PersonSwitcherState::canOpenMenu() {
    if (!ActiveProfileState::instance().profiles().isEmpty())
        return true;
    // The question has a side effect: with no profiles it navigates to the family page, so it
    // should be asked only when the user really opens the menu.
    RootNavigator::instance().push(kFamilyRoute);
    return false;
}

void PersonSwitcherState::choose(qint64 id) {
    ActiveProfileState& state = ActiveProfileState::instance();
    const std::optional<PatientProfile> shown = shownPerson();
    if (shown && shown->id == id)
        return;
    // An id that find() does not know, for example from a menu drawn before the profiles changed,
    // is ignored.
    if (const auto person = state.find(id))
        switchProfile(this, *person);
}

void PersonSwitcherState::manage() {
    RootNavigator::instance().push(kFamilyRoute);
}

} // namespace zivazivu

#include "moc_person_switcher_state.cpp"
