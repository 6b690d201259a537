/*
 * Condenses a medication list into dose totals over the current medications that count towards the
 * day, and a shortened list to show.
 */
#include "features/medications/medications_home_data.h"

#include "features/medications/medication_lists.h"

#include <algorithm>

namespace zivazivu {

MedicationsHomeData MedicationsHomeData::from(const std::vector<MedicationEntry>& medications,
                                              int limit) {
    MedicationsHomeData data;
    std::vector<MedicationEntry> current = currentMedications(medications);
    for (const MedicationEntry& m : current) {
        if (!countsTowardsTheDay(m))
            continue;
        const int due = dosesDue(m);
        data.total += due;
        data.taken += std::clamp(int(m.todayIntakes.size()), 0, due);
    }
    // Cut only after counting, so the totals include medications that are not shown. A negative
    // limit acts as 0.
    if (qsizetype(current.size()) > limit)
        current.resize(std::size_t(std::max(limit, 0)));
    data.items = std::move(current);
    return data;
}

} // namespace zivazivu
