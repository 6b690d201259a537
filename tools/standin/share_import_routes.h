// The doctor share links with the loopback page each one opens, the IPS
// export, and the FHIR import's preview and apply.
#pragma once

#include "standin/frame.h"
#include "standin/person_records.h"

namespace zivazivu::standin {

void addShareImportRoutes(Frame& app, PersonRecords& records);

} // namespace zivazivu::standin
