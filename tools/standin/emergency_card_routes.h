// The app server's emergency card of each person ("/emergency-card"): what
// it shows, its link and its openings, and the public page behind the link.
#pragma once

#include "standin/frame.h"
#include "standin/person_records.h"

namespace zivazivu::standin {

void addEmergencyCardRoutes(Frame& app, PersonRecords& records);

} // namespace zivazivu::standin
