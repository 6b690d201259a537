// The app server's record notices and summary, doctor share links and FHIR
// import.
#pragma once

#include "standin/person_records.h"

namespace zivazivu::standin {

void addNoticeShareRoutes(Router& router, PersonRecords& records);

} // namespace zivazivu::standin
