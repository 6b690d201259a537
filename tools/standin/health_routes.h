// The app server's health-record store and device status: "/health/records"
// (device uploads and what clients add), "/health/aggregates" and
// "/devices/health/status".
#pragma once

#include "standin/person_records.h"

namespace zivazivu::standin {

void addHealthRoutes(Router& router, PersonRecords& records);

} // namespace zivazivu::standin
