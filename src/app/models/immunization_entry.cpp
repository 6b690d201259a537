/*
 * Reads one vaccination from JSON, filling defaults for missing members, and tells whether its
 * next dose is still due.
 */
#include "models/immunization_entry.h"

#include "core/clock.h"
#include "models/record_date.h"
#include "models/server_time.h"

namespace zivazivu {

ImmunizationEntry ImmunizationEntry::fromJson(const json::Object& o) {
    ImmunizationEntry e;
    // A missing id becomes 0, but an id that is no number throws.
    e.id = json::optionalInteger(o, "id").value_or(0);
    e.name = json::text(o, "name", QString());
    e.date = json::recordDate(o, "date").value_or(
        QDateTime(QDate(1900, 1, 1), QTime(0, 0), Qt::LocalTime));
    e.datePrecision = json::datePrecision(o, "date");
    e.vaccineCode = json::text(o, "vaccine_code");
    e.codeSystem = json::text(o, "code_system");
    e.doseNumber = json::optionalInteger(o, "dose_number");
    e.seriesDoses = json::optionalInteger(o, "series_doses");
    e.administeredBy = json::text(o, "administered_by");
    e.lotNumber = json::text(o, "lot_number");
    e.nextDoseDate = json::recordDate(o, "next_dose_date");
    e.note = json::text(o, "note");
    // The fallback is the field's own default, so a missing source stays "manual".
    e.source = json::text(o, "source", e.source);
    e.createdAt = serverTimeIfReadable(json::member(o, "created_at"));
    e.external = json::flag(o, "external");
    e.externalSource = json::text(o, "external_source");
    return e;
}

bool ImmunizationEntry::nextDoseDue() const {
    // At 15:00 on 10 May the limit is 15:00 on 9 May: a dose dated midnight on 10 May counts, one
    // dated midnight on 9 May does not.
    return nextDoseDate && *nextDoseDate >= Clock::instance().now().addSecs(-24 * 3600);
}

} // namespace zivazivu
