// The lists the medications views are drawn from: the current medications
// (scheduled first, then by name), the ended ones (newest first), and the
// counts of today's doses.
#pragma once

#include "models/medication_entry.h"
#include "models/medication_intake_entry.h"

#include <vector>

namespace zivazivu {

std::vector<MedicationEntry> currentMedications(const std::vector<MedicationEntry>& all);
std::vector<MedicationEntry> endedMedications(const std::vector<MedicationEntry>& all);

// The doses of the day: dosesPerDay of the frequency, or 1 when it names none.
int dosesDue(const MedicationEntry& medication);
// Its doses count towards the day's: it has a schedule, and not one of
// doses taken as needed, which no day is short of.
bool countsTowardsTheDay(const MedicationEntry& medication);
// Every intake of the medication counts, whatever its dose number.
int takenToday(const MedicationEntry& medication, const std::vector<MedicationIntakeEntry>& today);

struct DoseCount {
    int total = 0;
    int taken = 0; // per medication no more than its doses of the day

    bool operator==(const DoseCount&) const = default;
};
// Over the scheduled medications that count towards the day, from today's
// intakes.
DoseCount countDoses(const std::vector<MedicationEntry>& scheduled,
                     const std::vector<MedicationIntakeEntry>& today);

} // namespace zivazivu
