// A FHIR bundle as the export prints it (the patient summary's tables and
// heading) and as the import sets it against the person it would join.
#include "fuzz_input.h"

#include "features/export/import_patient.h"
#include "features/export/ips_sections.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace zivazivu;
    fuzz::readObject(data, size, [](const boost::json::object& o) {
        ipsPatientLine(o);
        const PatientProfile ana = PatientProfile::fromJson(
            {{"id", 101}, {"display_name", "Ana Popescu"}, {"birth_date", "1988-04-12"}});
        peopleOf(o, ana);
        ipsSections(o);
    });
    return 0;
}
