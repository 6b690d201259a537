// A person's FHIR record on the platform server as the application's own
// entries. Each reader answers a non-empty list, or none (no platform
// handle, any failure, nothing found) so that the caller asks the app server.
#pragma once

#include "core/platform/platform_lists.h"
#include "models/allergy_entry.h"
#include "models/disease_entry.h"
#include "models/immunization_entry.h"
#include "models/lab_result.h"
#include "models/medical_document_entry.h"
#include "models/medication_entry.h"
#include "models/vitals_entry.h"

#include <QCoroTask>

#include <optional>
#include <vector>

namespace zivazivu {

namespace sdk {
struct Document;
}

using FhirResources = std::vector<const json::Object*>;

class PlatformReads {
public:
    PlatformReads() = delete;

    static QCoro::Task<PlatformList<VitalsEntry>> vitals();
    static QCoro::Task<PlatformList<LabResult>> labs();
    static QCoro::Task<PlatformList<MedicationEntry>>
    medications(std::optional<qint64> profileId = std::nullopt);
    static QCoro::Task<PlatformList<ImmunizationEntry>> immunizations();
    static QCoro::Task<PlatformList<AllergyEntry>> allergies();
    static QCoro::Task<PlatformList<DiseaseEntry>> diseases();
    static QCoro::Task<PlatformList<MedicalDocumentEntry>> documents();

    // Makes the record lists of the service clients ask these readers first.
    static void install();

    // The resources of a search answer: it must be a Bundle whose matches
    // are all of the type; included resources and outcomes are passed over.
    static FhirResources resourcesOf(const json::Object& bundle, std::string_view type);

    // The mappings, each sorted as its list is shown; they throw on a
    // resource that fails (TypeFailure or FormatFailure).
    static std::vector<VitalsEntry> vitalsFromObservations(const FhirResources& resources);
    static std::vector<LabResult> labsFromObservations(const FhirResources& resources);
    static std::vector<MedicationEntry> medicationsFromStatements(const FhirResources& resources);
    static std::vector<ImmunizationEntry>
    immunizationsFromResources(const FhirResources& resources);
    static std::vector<AllergyEntry> allergiesFromResources(const FhirResources& resources);
    static std::vector<DiseaseEntry> diseasesFromConditions(const FhirResources& resources);
    static std::vector<MedicalDocumentEntry>
    documentsFromPlatform(const std::vector<json::Object>& documents);
    static json::Object documentMap(const sdk::Document& document);

    static std::optional<qint64> localVitalId(const json::Object& resource);
    static std::optional<LabResult> labFromObservation(const json::Object& resource);
    static std::optional<MedicationEntry> medicationFromStatement(const json::Object& resource);
    static std::optional<ImmunizationEntry> immunizationFromResource(const json::Object& resource);
    static std::optional<AllergyEntry> allergyFromResource(const json::Object& resource);
    static std::optional<DiseaseEntry> diseaseFromCondition(const json::Object& resource);
};

} // namespace zivazivu
