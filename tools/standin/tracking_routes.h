// The app server's tracking and calendar endpoints: vitals, sleep, activity,
// weigh-ins, mood notes, the logging streak and calendar events.
#pragma once

#include "standin/person_records.h"

namespace zivazivu::standin {

void addTrackingRoutes(Router& router, PersonRecords& records);

} // namespace zivazivu::standin
