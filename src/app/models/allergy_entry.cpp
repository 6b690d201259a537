/*
 * Builds one allergy record from a JSON object in a single pass, with fallbacks for the fields
 * that are not optional.
 */
#include "models/allergy_entry.h"

#include "models/record_date.h"
#include "models/server_time.h"

namespace zivazivu {

AllergyEntry AllergyEntry::fromJson(const json::Object& o) {
    AllergyEntry e;
    e.id = json::optionalInteger(o, "id").value_or(0);
    e.substance = json::text(o, "substance", QString());
    // The struct's own initialisers serve as fallbacks here and for kind and status, so those
    // defaults are kept only in the header.
    e.category = json::text(o, "category", e.category);
    e.kind = json::text(o, "kind", e.kind);
    e.reaction = json::text(o, "reaction");
    e.severity = json::text(o, "severity");
    e.status = json::text(o, "status", e.status);
    e.onsetDate = json::recordDate(o, "onset_date");
    // Reads the same key as the date: one member yields both the day and how exact it is.
    e.onsetPrecision = json::datePrecision(o, "onset_date");
    e.note = json::text(o, "note");
    e.atcCode = json::text(o, "atc_code");
    e.source = json::text(o, "source");
    e.memoryFactId = json::optionalInteger(o, "memory_fact_id");
    e.createdAt = serverTimeIfReadable(json::member(o, "created_at"));
    e.external = json::flag(o, "external");
    e.externalSource = json::text(o, "external_source");
    return e;
}

} // namespace zivazivu
