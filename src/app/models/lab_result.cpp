/*
 * Reads a lab result from a server object field by field, and writes a hand-typed draft as a
 * request body. Reading fills either value or valueText, depending on the JSON kind of "value".
 * Writing always sends a number and leaves out optional fields that are not set.
 */
#include "models/lab_result.h"

#include "models/iso_date_time.h"
#include "models/local_times.h"
#include "models/server_time.h"

namespace zivazivu {

LabResult LabResult::fromJson(const json::Object& o) {
    LabResult r;
    r.id = json::integer(o, "id");
    r.marker = json::string(o, "marker");
    r.code = json::string(o, "code");
    const json::Value* value = json::member(o, "value");
    // A result without a number is shown by its text; one with neither is
    // no result.
    if (value && value->is_string()) {
        r.valueText = json::nonBlankString(o, "value");
        if (!r.valueText)
            throw TypeFailure("a lab result with a blank value");
    } else {
        // A missing value also comes here, since the test above needs a string.
        r.value = json::real(o, "value");
    }
    r.unit = json::optionalString(o, "unit");
    r.refLow = json::optionalReal(o, "ref_low");
    r.refHigh = json::optionalReal(o, "ref_high");
    // Kept as designatedOrLocal gives it, while created_at below also passes through localTimeOf.
    r.measuredAt = parseIsoDateTimeOrFail(QUtf8StringView(json::stringBytes(o, "measured_at")))
                       .designatedOrLocal();
    r.documentId = json::optionalInteger(o, "document_id");
    r.note = json::optionalString(o, "note");
    r.createdAt =
        localTimeOf(parseIsoDateTimeOrFail(QUtf8StringView(json::stringBytes(o, "created_at")))
                        .designatedOrLocal());
    r.external = json::flag(o, "external");
    r.sourceRef = json::optionalString(o, "source_ref");
    return r;
}

json::Object LabResultDraft::toJson() const {
    json::Object body;
    body["marker"] = json::toJson(marker);
    // A code that is set but empty is still sent, whereas an empty unit is left out.
    if (code)
        body["code"] = json::toJson(*code);
    body["value"] = value;
    if (!unit.isEmpty())
        body["unit"] = json::toJson(unit);
    if (refLow)
        body["ref_low"] = *refLow;
    if (refHigh)
        body["ref_high"] = *refHigh;
    // The draft holds a QDate, so there is no time of day to send.
    body["measured_at"] = json::toJson(calendarDate(measuredAt));
    return body;
}

} // namespace zivazivu
