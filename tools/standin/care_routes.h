// The app server's care team of the account and the family tree of its
// people.
#pragma once

#include "standin/person_records.h"

namespace zivazivu::standin {

void addCareRoutes(Router& router, PersonRecords& records);

} // namespace zivazivu::standin
