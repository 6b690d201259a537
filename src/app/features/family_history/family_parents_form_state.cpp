/*
 * Backs the parents dialog with a local choice that nothing here sends to the server. start() must
 * come first, with the current parents and the id of the person whose parents are edited; toggles
 * and role changes then alter the choice, and pairs() hands back the result. The limits on the
 * choice are left to ParentsChoice.
 */
#include "features/family_history/family_parents_form_state.h"

#include "l10n/t.h"
#include "services/profiles_api.h"
#include "state/active_profile_state.h"
#include "state/profile_colors.h"

#include <QVariantMap>

namespace zivazivu {

using namespace Qt::StringLiterals;

FamilyParentsFormState::FamilyParentsFormState(QObject* parent)
    : QObject(parent) {}

// Replaces the whole choice, so edits left from an earlier opening do not carry over.
void FamilyParentsFormState::start(const QVariantList& pairs, qint64 personId) {
    std::vector<ParentAssignment> chosen;
    for (const QVariant& pair : pairs) {
        const QVariantMap values = pair.toMap();
        chosen.push_back(
            {values.value(u"profileId"_s).toLongLong(), values.value(u"role"_s).toString()});
    }
    m_choice = ParentsChoice(std::move(chosen));
    m_person = personId;
    Q_EMIT changed();
}

// The signal goes out even when the choice is full and nothing changed, so the views read the true
// state again.
void FamilyParentsFormState::toggle(qint64 id) {
    m_choice.toggle(id);
    Q_EMIT changed();
}

void FamilyParentsFormState::setRole(qint64 id, const QString& role) {
    m_choice.setRole(id, role);
    Q_EMIT changed();
}

// Uses the same keys that start() reads.
QVariantList FamilyParentsFormState::pairs() const {
    QVariantList pairs;
    for (const ParentAssignment& pair : m_choice.pairs())
        pairs.append(QVariantMap{{u"profileId"_s, pair.parentProfileId}, {u"role"_s, pair.role}});
    return pairs;
}

QVariantList FamilyParentsFormState::rows() const {
    const QList<PatientProfile>& people = ActiveProfileState::instance().profiles();
    const KeyLabels relations = ProfilesApi::relations();
    QVariantList rows;
    for (const PatientProfile& person : people) {
        // Nobody can be picked as their own parent.
        if (person.id == m_person)
            continue;
        const ProfileColor color = profileColorFor(person, people);
        const std::optional<QString> role = m_choice.roleOf(person.id);
        const QString subtitle = person.isPrimary
                                     ? T()->fpRelationSelf()
                                     : labelOf(relations, person.relation).value_or(QString());
        // Only people who are not chosen are dimmed, and only when the choice is full; the chosen
        // ones stay clear because they can still be removed.
        rows.append(QVariantMap{{u"id"_s, person.id},
                                {u"name"_s, person.displayName},
                                {u"subtitle"_s, subtitle},
                                {u"colors"_s, colorList(color.colors)},
                                {u"tint"_s, color.middle()},
                                {u"chosen"_s, role.has_value()},
                                {u"role"_s, role.value_or(QString())},
                                {u"dimmed"_s, !role && m_choice.full()}});
    }
    return rows;
}

QVariantList FamilyParentsFormState::roles() const {
    QVariantList roles;
    for (const QString& key : parentRoles())
        roles.append(QVariantMap{{u"key"_s, key}, {u"label"_s, relationLabel(key)}});
    return roles;
}

} // namespace zivazivu

#include "moc_family_parents_form_state.cpp"
