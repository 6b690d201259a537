// The person's record on the platform server, asked first by the record
// lists. Each source gives none when the platform yields nothing (no record,
// a failed read, no entry); the app server is asked then. The platform layer
// installs the sources; without them every list comes from the app server.
#pragma once

#include "models/allergy_entry.h"
#include "models/disease_entry.h"
#include "models/immunization_entry.h"
#include "models/lab_result.h"
#include "models/medical_document_entry.h"
#include "models/medication_entry.h"
#include "models/vitals_entry.h"

#include <QCoroTask>

#include <functional>
#include <optional>
#include <vector>

namespace zivazivu {

template <class T> using PlatformList = std::optional<std::vector<T>>;

struct PlatformLists {
    // Argument: the person, none for the active one.
    std::function<QCoro::Task<PlatformList<MedicationEntry>>(std::optional<qint64>)> medications;
    std::function<QCoro::Task<PlatformList<MedicalDocumentEntry>>()> documents;
    std::function<QCoro::Task<PlatformList<DiseaseEntry>>()> diseases;
    std::function<QCoro::Task<PlatformList<AllergyEntry>>()> allergies;
    std::function<QCoro::Task<PlatformList<ImmunizationEntry>>()> immunizations;
    std::function<QCoro::Task<PlatformList<LabResult>>()> labs;
    std::function<QCoro::Task<PlatformList<VitalsEntry>>()> vitals;

    static PlatformLists& instance();
};

// The source's list, or none when the source is not installed.
template <class T, class... Args>
QCoro::Task<PlatformList<T>>
askPlatform(std::function<QCoro::Task<PlatformList<T>>(Args...)> source, Args... args) {
    if (!source)
        co_return std::nullopt;
    PlatformList<T> list = co_await source(args...);
    if (list && list->empty())
        co_return std::nullopt;
    co_return list;
}

} // namespace zivazivu
