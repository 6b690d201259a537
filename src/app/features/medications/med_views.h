// Medications as the views bind to them: the box's colours and texts, the
// schedule wording and the day's dose chips, in maps a view reads.
#pragma once

#include "models/medication_entry.h"
#include "models/medication_intake_entry.h"
#include "models/patient_profile.h"

#include <QList>
#include <QVariantList>
#include <QVariantMap>

#include <optional>
#include <vector>

namespace zivazivu {

struct MedPalette;

QVariantMap paletteView(const MedPalette& palette);
// The box and its wording; "taken" counts every intake of today.
QVariantMap medicationView(const MedicationEntry& medication, int taken);
QVariantList medicationViews(const std::vector<MedicationEntry>& medications,
                             const std::vector<MedicationIntakeEntry>& today);

// Who the chips may name as the giver of a dose: the account's people and
// the one a medication without a person belongs to.
struct DoseOwners {
    QList<PatientProfile> people;
    std::optional<qint64> fallbackId;
};

// A scheduled medication with one chip per dose of the day.
QVariantMap programView(const MedicationEntry& medication,
                        const std::vector<MedicationIntakeEntry>& today, const DoseOwners& owners);
QVariantList programViews(const std::vector<MedicationEntry>& scheduled,
                          const std::vector<MedicationIntakeEntry>& today,
                          const DoseOwners& owners);

} // namespace zivazivu
