/*
 * Builds one disease of the older list, taking its id, dates and attachment ids through the
 * lenient readers. "onset_date" is read twice, for the date and for its precision, so both fields
 * describe the same text.
 */
#include "models/disease_entry.h"

#include "models/lenient_fields.h"

namespace zivazivu {

DiseaseEntry DiseaseEntry::fromJson(const json::Object& o) {
    DiseaseEntry e;
    e.id = json::lenientInteger(o, "id");
    e.name = json::text(o, "name", QString());
    e.onsetDate = json::lenientDate(o, "onset_date");
    e.onsetPrecision = json::datePrecision(o, "onset_date");
    e.severity = json::text(o, "severity");
    e.status = json::text(o, "status");
    e.note = json::text(o, "note");
    e.attachments = json::lenientIdList(o, "attachments");
    e.createdAt = json::lenientDate(o, "created_at");
    e.userName = json::text(o, "user_name");
    e.userEmail = json::text(o, "user_email");
    e.external = json::flag(o, "external");
    return e;
}

} // namespace zivazivu
