// The app server's record notices and summary, doctor share links, FHIR
// import, and the transparency and donation figures.
#pragma once

#include "standin/person_records.h"

namespace zivazivu::standin {

void addNoticeShareRoutes(Router& router, PersonRecords& records);

} // namespace zivazivu::standin
