/*
 * Holds the decisions behind the family history section and the parents dialog, apart from any
 * loading or saving. The free functions turn the server's answers and the account's people into a
 * display state, rows, a count and suggested parents, and keep no state of their own.
 * ParentsChoice is the one stateful part: it holds the picked parents with their roles and limits
 * how many can be added.
 */
#include "features/family_history/family_history_rules.h"

#include "l10n/t.h"

#include <QVariantMap>

#include <algorithm>

namespace zivazivu {

using namespace Qt::StringLiterals;

std::optional<PatientProfile> personConcerned(const std::optional<PatientProfile>& active,
                                              const QList<PatientProfile>& people) {
    if (active)
        return active;
    for (const PatientProfile& person : people)
        if (person.isPrimary)
            return person;
    return std::nullopt;
}

// The order of the tests matters: a failed load wins even when an earlier history is still held,
// and a missing person reads as loading. Suggestions count only while the history has no links, so
// linked relatives without conditions give "relatives" even if the server suggests somebody.
QString familyHistoryShown(bool loadFailed, const std::optional<FamilyHistory>& history,
                           const std::optional<PatientProfile>& me,
                           const std::vector<PatientProfile>& suggested) {
    if (loadFailed)
        return u"failed"_s;
    if (!history || !me)
        return u"loading"_s;
    if (history->hasLinks)
        return history->hasConditions() ? u"conditions"_s : u"relatives"_s;
    return suggested.empty() ? u"empty"_s : u"suggestion"_s;
}

QString relationLabel(const QString& relation) {
    const auto t = T();
    if (relation == u"mother")
        return t->fpsMama();
    if (relation == u"father")
        return t->fpsTata();
    if (relation == u"parent")
        return t->fpRelationParent();
    if (relation == u"grandparent")
        return t->fhsBunicBunica();
    return relation;
}

QVariantList familyHistoryRows(const FamilyHistory& history) {
    const auto t = T();
    QVariantList rows;
    if (history.hasConditions()) {
        for (const FamilyRelative& relative : history.relatives)
            for (const FamilyCondition& condition : relative.conditions) {
                QStringList parts{relationLabel(relative.relation), relative.name};
                if (condition.onsetYear)
                    parts.append(t->sinceWhen(QString::number(*condition.onsetYear)));
                // Drops empty parts before joining, so a relative without a name does not leave a
                // stray separator. Two relatives with 2 and 1 conditions give three rows, each
                // repeating its relative's relation and name.
                parts.removeAll(QString());
                rows.append(QVariantMap{{u"title"_s, condition.name},
                                        {u"subtitle"_s, parts.join(u" · "_s)},
                                        {u"tag"_s, condition.icd10Code.value_or(QString())},
                                        {u"muted"_s, false}});
            }
        return rows;
    }
    for (const FamilyRelative& relative : history.relatives)
        rows.append(QVariantMap{
            {u"title"_s, relative.name},
            {u"subtitle"_s, t->fhsP1NicioBoalaTrecuta(relationLabel(relative.relation))},
            {u"tag"_s, QString()},
            {u"muted"_s, true}});
    return rows;
}

int familyConditionCount(const FamilyHistory& history) {
    int count = 0;
    for (const FamilyRelative& relative : history.relatives)
        count += int(relative.conditions.size());
    return count;
}

// Keeps only ids found among the account's people. If the server suggests 7 and 9 for `me` and
// only 9 is in `people`, the result holds 9 alone; without links it is empty.
std::vector<PatientProfile> suggestedParents(const std::optional<FamilyLinks>& links,
                                             const PatientProfile& me,
                                             const QList<PatientProfile>& people) {
    std::vector<PatientProfile> found;
    if (!links)
        return found;
    for (const auto& [child, parents] : links->suggested) {
        if (child != me.id)
            continue;
        for (qint64 id : parents) {
            const auto person = std::find_if(people.begin(), people.end(),
                                             [id](const PatientProfile& p) { return p.id == id; });
            if (person != people.end())
                found.push_back(*person);
        }
    }
    return found;
}

// The start list is taken as it is, without trimming. With three entries full() stays true until
// two of them have been removed.
ParentsChoice::ParentsChoice(std::vector<ParentAssignment> start)
    : m_chosen(std::move(start)) {}

// Removal is tested first, so a chosen person can be taken out even when the choice is full. With
// 4 and 5 chosen, toggling 6 changes nothing; toggling 4 and then 6 leaves 5 and 6, with 6 as
// "parent".
void ParentsChoice::toggle(qint64 personId) {
    if (chosen(personId)) {
        std::erase_if(m_chosen, [personId](const ParentAssignment& pair) {
            return pair.parentProfileId == personId;
        });
        return;
    }
    if (!full())
        m_chosen.push_back({personId, u"parent"_s});
}

// An unknown role, such as "grandparent", leaves the old one in place, and a person who is not
// chosen is not added.
void ParentsChoice::setRole(qint64 personId, const QString& role) {
    if (!parentRoles().contains(role))
        return;
    for (ParentAssignment& pair : m_chosen)
        if (pair.parentProfileId == personId)
            pair.role = role;
}

bool ParentsChoice::chosen(qint64 personId) const {
    return roleOf(personId).has_value();
}

std::optional<QString> ParentsChoice::roleOf(qint64 personId) const {
    for (const ParentAssignment& pair : m_chosen)
        if (pair.parentProfileId == personId)
            return pair.role;
    return std::nullopt;
}

const QStringList& parentRoles() {
    static const QStringList roles{u"mother"_s, u"father"_s, u"parent"_s};
    return roles;
}

} // namespace zivazivu
