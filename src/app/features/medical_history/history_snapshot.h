// The active person's whole record as the record page reads it: fifteen
// lists fetched together, the labels of those that failed and the moment the
// load started, which every comparison made on the snapshot is counted from.
#pragma once

#include "ai/chat/conversation_api.h"
#include "ai/services/ai_chat_api.h"
#include "features/weighin/weight_units.h"
#include "models/activity_entry.h"
#include "models/allergy_entry.h"
#include "models/bmi_entry.h"
#include "models/calendar_event.h"
#include "models/disease_entry.h"
#include "models/immunization_entry.h"
#include "models/lab_result.h"
#include "models/medical_document_entry.h"
#include "models/medication_entry.h"
#include "models/mood_entry.h"
#include "models/sleep_entry.h"
#include "models/symptom_entry.h"
#include "models/vitals_entry.h"

#include <QDateTime>
#include <QStringList>

#include <vector>

namespace zivazivu {

// Built once per load and never changed; only `labs` is ever replaced, and
// then through copyWith.
struct HistorySnapshot {
    std::vector<SymptomEntry> symptoms;
    std::vector<VitalsEntry> vitals;
    std::vector<BmiEntry> weighIns;
    std::vector<DiseaseEntry> diseases;
    std::vector<MedicationEntry> medications;
    std::vector<MedicalDocumentEntry> documents;
    std::vector<LabResult> labs;
    std::vector<CalendarScheduledEvent> events;
    std::vector<journal::Conversation> conversations;
    std::vector<MoodEntry> moods;
    std::vector<ActivityEntry> activity;
    std::vector<SleepEntry> sleep;
    std::vector<AllergyEntry> allergies;
    std::vector<ImmunizationEntry> immunizations;
    std::vector<MemoryFact> memoryFacts;
    // Labels of the lists that failed, in the order they failed, each once.
    QStringList failed;
    QDateTime loadedAt;
    // The unit the person reads weights in, as the home and the weigh-in
    // show them; kilograms where the settings could not be read.
    WeightUnit weightUnit = WeightUnit::kg;

    // Appointments starting after loadedAt, soonest first.
    std::vector<CalendarScheduledEvent> upcomingAppointments() const;
    // Appointments starting at or before loadedAt, newest first.
    std::vector<CalendarScheduledEvent> pastAppointments() const;
    // Remembered allergies (kind exactly "allergy") no allergy entry was
    // confirmed from.
    int pendingAllergyFacts() const;

    HistorySnapshot copyWith(std::vector<LabResult> newLabs) const;
};

// Each lab result without a document id whose source reference names a file
// of a document gets that document's id (the last document listing the file
// wins); every other result is kept as it is. Same length and order.
std::vector<LabResult> linkLabsToDocuments(const std::vector<LabResult>& labs,
                                           const std::vector<MedicalDocumentEntry>& documents);

} // namespace zivazivu
