/*
 * Sorts a copy of the contacts by two keys, whether they are assigned to the person and then the
 * rank of their kind. Contacts equal in both keep the order they came in, because the sort is
 * stable.
 */
#include "features/careteam/care_contact_order.h"

#include <algorithm>

namespace zivazivu {

// Without a person this is false for every contact, which leaves the kind alone to decide the
// order.
bool isAssignedTo(const CareContact& contact, std::optional<qint64> personId) {
    return personId && std::find(contact.profileIds.begin(), contact.profileIds.end(), *personId) !=
                           contact.profileIds.end();
}

std::vector<CareContact> orderForPerson(const std::vector<CareContact>& contacts,
                                        std::optional<qint64> personId) {
    const KeyLabels kinds = kCareKinds();
    const auto kindRank = [&](const QString& kind) {
        const auto found = std::find_if(kinds.begin(), kinds.end(),
                                        [&](const KeyLabel& k) { return k.key == kind; });
        // The -1 puts an unlisted kind ahead of the first listed one, whose rank is 0.
        return found == kinds.end() ? -1 : int(found - kinds.begin());
    };
    std::vector<CareContact> ordered = contacts;
    std::stable_sort(ordered.begin(), ordered.end(),
                     [&](const CareContact& a, const CareContact& b) {
                         const int ownA = isAssignedTo(a, personId) ? 0 : 1;
                         const int ownB = isAssignedTo(b, personId) ? 0 : 1;
                         if (ownA != ownB)
                             return ownA < ownB;
                         return kindRank(a.kind) < kindRank(b.kind);
                     });
    return ordered;
}

} // namespace zivazivu
