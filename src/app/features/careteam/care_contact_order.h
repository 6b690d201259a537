// The order in which pickers and proposals offer saved contacts: the
// person's own first, then by kind.
#pragma once

#include "models/care_contact.h"

#include <optional>
#include <vector>

namespace zivazivu {

// A sorted copy: assigned to the person first (with no person, nobody is),
// then by the kind's place in kCareKinds, an unknown kind before them all.
std::vector<CareContact> orderForPerson(const std::vector<CareContact>& contacts,
                                        std::optional<qint64> personId);

bool isAssignedTo(const CareContact& contact, std::optional<qint64> personId);

} // namespace zivazivu
