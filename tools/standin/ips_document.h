// The person's record as an International Patient Summary: a FHIR R4
// document Bundle, Composition first, entries named by "urn:uuid:" addresses.
#pragma once

#include "standin/assistant_record.h"

#include <boost/json.hpp>

namespace zivazivu::standin {

boost::json::object ipsDocument(AssistantRecord& record, const boost::json::object* person,
                                const boost::json::array& vitals, const QDateTime& now);

} // namespace zivazivu::standin
