// The account's care team ("/care-team") and the family tree of its people
// ("/family/links", "/history/family-history").
#pragma once

#include "models/care_contact.h"
#include "models/family_tree.h"

#include <QCoroTask>

#include <utility>
#include <vector>

namespace zivazivu {

struct ParentAssignment {
    qint64 parentProfileId = 0;
    QString role; // "mother", "father" or "parent"
};

class FamilyCareApi {
public:
    FamilyCareApi() = delete;

    // The whole address book, or the active person's contacts.
    static QCoro::Task<std::vector<CareContact>> careTeam(bool forActiveProfile = false);
    static QCoro::Task<CareContact> create(CareContactDraft draft);
    static QCoro::Task<CareContact> update(qint64 id, CareContactDraft draft);
    static QCoro::Task<void> delete_(qint64 id);

    static QCoro::Task<FamilyHistory> familyHistory();
    static QCoro::Task<FamilyLinks> links();
    static QCoro::Task<FamilyLinks> setParents(qint64 childProfileId,
                                               std::vector<ParentAssignment> parents);
};

} // namespace zivazivu
