/*
 * Reads one recorded dose from JSON with the lenient readers, so an id sent as text is accepted
 * and a missing one becomes 0.
 */
#include "models/medication_intake_entry.h"

#include "core/clock.h"
#include "models/lenient_fields.h"

namespace zivazivu {

MedicationIntakeEntry MedicationIntakeEntry::fromJson(const json::Object& o) {
    MedicationIntakeEntry e;
    e.id = json::lenientInteger(o, "id");
    e.medicationId = json::lenientInteger(o, "medication_id");
    // value_or evaluates its argument first, so the clock is read even when a time was sent.
    e.takenAt = json::lenientDate(o, "taken_at").value_or(Clock::instance().now().toLocalTime());
    e.doseNumber = json::lenientInteger(o, "dose_number");
    e.enteredByUserId = json::lenientOptionalInteger(o, "entered_by_user_id");
    return e;
}

} // namespace zivazivu
