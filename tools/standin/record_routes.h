// The health record of the caller's people: medications and intakes,
// documents, diseases, allergies, vaccinations, lab values, symptom notes and
// their series. Writes stay in memory.
#pragma once

#include "standin/json_store.h"
#include "standin/router.h"

namespace zivazivu::standin {

void addRecordRoutes(Router& router, JsonStore& store);

} // namespace zivazivu::standin
