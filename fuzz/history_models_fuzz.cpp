// The lenient readers of the health record never fail but on files.
#include "fuzz_input.h"

#include "models/disease_entry.h"
#include "models/medical_document_entry.h"
#include "models/medication_entry.h"
#include "models/medication_intake_entry.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    zivazivu::fuzz::readObject(data, size, [](const boost::json::object& o) {
        const auto medication = zivazivu::MedicationEntry::fromJson(o);
        medication.isActive();
        medication.hasSchedule();
        zivazivu::MedicationIntakeEntry::fromJson(o);
        zivazivu::DiseaseEntry::fromJson(o);
        const auto document = zivazivu::MedicalDocumentEntry::fromJson(o);
        document.withCard(document);
    });
    return 0;
}
