// The app server's record notices and the record's summary.
#pragma once

#include "standin/person_records.h"

namespace zivazivu::standin {

void addNoticeShareRoutes(Router& router, PersonRecords& records);

} // namespace zivazivu::standin
