// The rules of the family history section and of the parents dialog: whose
// history it is, what the section shows, whom the server suggests as
// parents, and the choice of at most two parents with their roles.
#pragma once

#include "models/family_tree.h"
#include "models/patient_profile.h"
#include "services/family_care_api.h"

#include <QList>
#include <QString>
#include <QVariantList>

#include <optional>
#include <vector>

namespace zivazivu {

// The active person, else the account holder's own profile.
std::optional<PatientProfile> personConcerned(const std::optional<PatientProfile>& active,
                                              const QList<PatientProfile>& people);

// What the section shows, in order of precedence: "failed", "loading",
// "conditions", "relatives", "suggestion" or "empty".
QString familyHistoryShown(bool loadFailed, const std::optional<FamilyHistory>& history,
                           const std::optional<PatientProfile>& me,
                           const std::vector<PatientProfile>& suggested);

// A relative's relation in the interface's language: the parents' roles and
// "grandparent" from the catalogue, any other relation as the server names it.
QString relationLabel(const QString& relation);

// The rows of "conditions" ({title, subtitle, tag}) or of "relatives"
// ({title, subtitle, muted}).
QVariantList familyHistoryRows(const FamilyHistory& history);
int familyConditionCount(const FamilyHistory& history);

// The server's suggested parents of `me` that are people of the account, in
// its order; unknown ids are dropped.
std::vector<PatientProfile> suggestedParents(const std::optional<FamilyLinks>& links,
                                             const PatientProfile& me,
                                             const QList<PatientProfile>& people);

// The parents chosen in the dialog, in the order chosen; at most two.
class ParentsChoice {
public:
    static constexpr std::size_t kMostParents = 2;

    explicit ParentsChoice(std::vector<ParentAssignment> start = {});

    // Removes a chosen person; adds another as "parent" while fewer than
    // two are chosen; does nothing else.
    void toggle(qint64 personId);
    // Only for a chosen person and a known role.
    void setRole(qint64 personId, const QString& role);
    bool chosen(qint64 personId) const;
    std::optional<QString> roleOf(qint64 personId) const;
    bool full() const { return m_chosen.size() >= kMostParents; }
    const std::vector<ParentAssignment>& pairs() const { return m_chosen; }

private:
    std::vector<ParentAssignment> m_chosen;
};

// "mother", "father", "parent", in that order.
const QStringList& parentRoles();

} // namespace zivazivu
