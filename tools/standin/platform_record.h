// A person's record as the platform server holds it: the application's own
// entries of the person, made into FHIR resources from the store at every
// read (so a write through either frame shows on the other at once), and the
// records from elsewhere that the seed keeps under "platform"."elsewhere".
#pragma once

#include "standin/json_store.h"

#include <boost/json.hpp>

#include <QString>

namespace zivazivu::standin {

// The person's resources of a FHIR type: the own entries' first.
boost::json::array platformResources(JsonStore& store, qint64 personId, const QString& patient,
                                     const QString& type);

// The person's files as the platform lists them, one per file of each own
// document; download addresses are paths ("/files/…").
boost::json::array platformDocuments(JsonStore& store, qint64 personId, const QString& patient);

// Deletes the resource: the entry it was made from (of a reading, the one
// quantity; the reading goes with its last one) or the record from
// elsewhere. False when the person has no such resource.
bool deletePlatformResource(JsonStore& store, qint64 personId, const QString& patient,
                            const QString& type, const QString& id);

} // namespace zivazivu::standin
