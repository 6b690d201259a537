// What the home page's medications panel shows: the first current
// medications and the count of today's doses from their own intakes.
#pragma once

#include "models/medication_entry.h"

#include <vector>

namespace zivazivu {

// The active person's list, each medication with its intakes of today unless
// those could not be read.
struct MedicationsToday {
    std::vector<MedicationEntry> medications;
    bool intakesFailed = false;
};

struct MedicationsHomeData {
    std::vector<MedicationEntry> items;
    int total = 0;
    int taken = 0;

    static MedicationsHomeData from(const std::vector<MedicationEntry>& medications, int limit = 3);
};

} // namespace zivazivu
