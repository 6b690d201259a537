// A FHIR bundle as the export prints it (the patient summary's tables and
// heading) and as the import sets it against the person it would join, and
// the import's check of a picked file's bytes.
#include "fuzz_input.h"

#include "features/export/import_patient.h"
#include "features/export/import_screen_state.h"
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
    try {
        readBundle(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
    } catch (const TypeFailure&) {
    } catch (const FormatFailure&) {
    }
    return 0;
}
