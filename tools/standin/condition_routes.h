// The caller's conditions ("/history/diseases"): the list and one condition
// with their link counts and pregnancy progress, the timeline of the items
// linked to one (symptom notes, medications, documents, calendar events),
// linking and unlinking, the items it can still link, and its summary
// written from the linked documents, and a pregnancy's logs (ticked
// milestones, kick sessions, contractions). An item is linked to a condition
// when its "condition_ids" hold the condition's id.
#pragma once

#include "standin/person_records.h"
#include "standin/router.h"

namespace zivazivu::standin {

void addConditionRoutes(Router& router, PersonRecords& records);

} // namespace zivazivu::standin
