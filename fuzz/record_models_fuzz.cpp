// Allergies, vaccinations and lab values.
#include "fuzz_input.h"

#include "models/allergy_entry.h"
#include "models/immunization_entry.h"
#include "models/lab_result.h"

// Allergy and vaccination share one call, so a refused allergy also skips the vaccination and its
// nextDoseDue(). The lab value has a call of its own and is read either way.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    zivazivu::fuzz::readObject(data, size, [](const boost::json::object& o) {
        zivazivu::AllergyEntry::fromJson(o);
        zivazivu::ImmunizationEntry::fromJson(o).nextDoseDue();
    });
    zivazivu::fuzz::readObject(
        data, size, [](const boost::json::object& o) { zivazivu::LabResult::fromJson(o); });
    return 0;
}
