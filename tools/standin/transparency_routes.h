// The app server's transparency figures, donations and the managers'
// ledger writes, and the web site's public ledger and donation pages.
// ZIVAZIVU_STANDIN_DONATION_PROVIDER names a payment provider: donations
// then go to a checkout page of the stand-in instead of a bank transfer.
#pragma once

#include "standin/person_records.h"

namespace zivazivu::standin {

void addTransparencyRoutes(Router& app, Router& site, PersonRecords& records);

} // namespace zivazivu::standin
