// One FHIR reader's mapping over a search answer; PLATFORM_READER names it.
// A reader refuses a bad answer with TypeFailure or FormatFailure.
#include "fuzz_input.h"

#include "core/platform/platform_reads.h"

using zivazivu::PlatformReads;

namespace {

void mapAnswer(const boost::json::object& answer) {
    using Resources = zivazivu::FhirResources;
    const auto of = [&answer](const char* type) {
        return PlatformReads::resourcesOf(answer, type);
    };
#if PLATFORM_READER == 1
    PlatformReads::vitalsFromObservations(of("Observation"));
#elif PLATFORM_READER == 2
    PlatformReads::labsFromObservations(of("Observation"));
#elif PLATFORM_READER == 3
    PlatformReads::medicationsFromStatements(of("MedicationStatement"));
#elif PLATFORM_READER == 4
    PlatformReads::immunizationsFromResources(of("Immunization"));
#elif PLATFORM_READER == 5
    PlatformReads::allergiesFromResources(of("AllergyIntolerance"));
#elif PLATFORM_READER == 6
    PlatformReads::diseasesFromConditions(of("Condition"));
#else
    // The document list: its "data" objects as the reader receives them.
    std::vector<boost::json::object> documents;
    if (const auto* data = answer.if_contains("data"); data && data->is_array())
        for (const auto& item : data->get_array())
            if (item.is_object())
                documents.push_back(item.get_object());
    PlatformReads::documentsFromPlatform(documents);
    static_cast<void>(of);
#endif
    static_cast<void>(sizeof(Resources));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    zivazivu::fuzz::readObject(data, size, mapAnswer);
    return 0;
}
