// The immune state ("/immunity"): each person's state as the seed computed
// it, with today's check-in, kept per person and day, in "states.today".
#pragma once

#include "standin/person_records.h"
#include "standin/router.h"

namespace zivazivu::standin {

void addImmunityRoutes(Router& router, PersonRecords& records);

} // namespace zivazivu::standin
