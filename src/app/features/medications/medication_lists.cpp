/*
 * Filters and orders medications for display and counts the doses of the day. Both list functions
 * return sorted copies and leave their input untouched. countDoses() rests on the three small
 * helpers, which tell whether a medication counts, how many doses are due and how many intakes it
 * has.
 */
#include "features/medications/medication_lists.h"

#include "features/medications/med_schedule.h"

#include <algorithm>

namespace zivazivu {

std::vector<MedicationEntry> currentMedications(const std::vector<MedicationEntry>& all) {
    std::vector<MedicationEntry> current;
    std::copy_if(all.begin(), all.end(), std::back_inserter(current),
                 [](const MedicationEntry& m) { return m.isActive(); });
    // Names compare in lower case, so "Aspirin" and "aspirin" are equal and keep their input
    // order, which the stable sort preserves.
    std::stable_sort(current.begin(), current.end(),
                     [](const MedicationEntry& a, const MedicationEntry& b) {
                         if (a.hasSchedule() != b.hasSchedule())
                             return a.hasSchedule();
                         return a.name.toLower() < b.name.toLower();
                     });
    return current;
}

std::vector<MedicationEntry> endedMedications(const std::vector<MedicationEntry>& all) {
    std::vector<MedicationEntry> ended;
    std::copy_if(all.begin(), all.end(), std::back_inserter(ended),
                 [](const MedicationEntry& m) { return !m.isActive(); });
    // The end date decides, then the creation date; an entry with neither gets 1900 and so sorts
    // last.
    const auto when = [](const MedicationEntry& m) {
        static const QDateTime undated(QDate(1900, 1, 1), QTime(0, 0), Qt::UTC);
        return m.endDate.value_or(m.createdAt.value_or(undated));
    };
    std::stable_sort(
        ended.begin(), ended.end(),
        [&](const MedicationEntry& a, const MedicationEntry& b) { return when(a) > when(b); });
    return ended;
}

int dosesDue(const MedicationEntry& m) {
    const int n = dosesPerDay(m.frequency);
    return n == 0 ? 1 : n;
}

bool countsTowardsTheDay(const MedicationEntry& m) {
    return m.hasSchedule() && !takenAsNeeded(m.frequency);
}

int takenToday(const MedicationEntry& m, const std::vector<MedicationIntakeEntry>& today) {
    return int(std::count_if(today.begin(), today.end(), [&](const MedicationIntakeEntry& i) {
        return i.medicationId == m.id;
    }));
}

DoseCount countDoses(const std::vector<MedicationEntry>& scheduled,
                     const std::vector<MedicationIntakeEntry>& today) {
    DoseCount count;
    for (const MedicationEntry& m : scheduled) {
        if (!countsTowardsTheDay(m))
            continue;
        const int due = dosesDue(m);
        count.total += due;
        // Clamped per medication so that extra intakes of one cannot hide a missed dose of
        // another: 3 intakes of 2 due plus 0 of 1 due give 2 of 3, not 3 of 3.
        count.taken += std::clamp(takenToday(m, today), 0, due);
    }
    return count;
}

} // namespace zivazivu
