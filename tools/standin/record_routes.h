// The health record of the caller's people: medications and intakes,
// documents, diseases, allergies, vaccinations, lab values, symptom notes and
// their series. Writes stay in memory.
#pragma once

#include "standin/json_store.h"
#include "standin/person_records.h"
#include "standin/router.h"

namespace zivazivu::standin {

class MediaLibrary;

// A new symptom note keeps its uploaded photos from `media`; "today" is the
// caller's day at `now`.
void addRecordRoutes(Router& router, JsonStore& store, const MediaLibrary& media, Now now);

} // namespace zivazivu::standin
