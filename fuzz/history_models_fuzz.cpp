// The lenient readers of the health record never fail but on files; the
// medication's schedule and box colours read from its stored texts; the
// record's insights and the answer of a media upload.
#include "fuzz_input.h"

#include "features/medications/med_palette.h"
#include "features/medications/med_schedule.h"
#include "models/disease_entry.h"
#include "models/health_insight.h"
#include "models/medical_document_entry.h"
#include "models/medication_entry.h"
#include "models/medication_intake_entry.h"
#include "models/uploaded_media.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    zivazivu::fuzz::readObject(data, size, [](const boost::json::object& o) {
        const auto medication = zivazivu::MedicationEntry::fromJson(o);
        medication.isActive();
        medication.hasSchedule();
        zivazivu::takenAsNeeded(medication.frequency);
        zivazivu::MedPalette::of(medication).tint();
        zivazivu::ScheduleDraft::from(medication).changes(medication);
        zivazivu::MedicationIntakeEntry::fromJson(o);
        zivazivu::DiseaseEntry::fromJson(o);
        const auto document = zivazivu::MedicalDocumentEntry::fromJson(o);
        document.withCard(document);
    });
    zivazivu::fuzz::readObject(
        data, size, [](const boost::json::object& o) { zivazivu::HealthInsight::fromJson(o); });
    zivazivu::fuzz::readObject(
        data, size, [](const boost::json::object& o) { zivazivu::UploadedMedia::fromJson(o); });
    return 0;
}
