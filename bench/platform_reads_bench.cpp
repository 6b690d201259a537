// The FHIR readers over the largest synthetic patient bundle: parsed with
// Boost.JSON alone, and parsed and mapped into the application's entries
// as the platform readers map their search answers.
#include "core/platform/fhir_fields.h"
#include "core/platform/platform_reads.h"

#include "decode_measures.h"

#include <benchmark/benchmark.h>

#include <fstream>
#include <map>
#include <sstream>
#include <string>

namespace {

using zivazivu::FhirResources;
using zivazivu::PlatformReads;

const std::string& patientBundle() {
    // The file is read once, on the first call, and later calls return the same string. Callers
    // pass it as an argument, so the disk read is over before a measuring helper starts.
    static const std::string bytes = [] {
        std::ifstream file(ZIVAZIVU_FIXTURES_DIR "/fhir/synthea/"
                                                 "Cecelia952_Romaguera67_f1731e33-dc55-4ee8-72d7-"
                                                 "cece2e49bedd.json");
        std::stringstream text;
        text << file.rdbuf();
        return text.str();
    }();
    return bytes;
}

// Parses the whole bundle once more just to count its entries of every type; it throws when the
// text is not JSON or has no "entry" array.
int resourceCount() {
    return static_cast<int>(boost::json::parse(patientBundle()).at("entry").as_array().size());
}

// What each search would answer: the resources by type, observations also
// by category.
std::size_t decode(const std::string& bytes) {
    const boost::json::value bundle = boost::json::parse(bytes);
    // The lists hold pointers into `bundle`, so the bundle must stay alive and unchanged until the
    // last reader below has returned.
    std::map<std::string, FhirResources> byKind;
    for (const boost::json::value& entry : bundle.at("entry").as_array()) {
        const boost::json::object& resource = entry.at("resource").as_object();
        std::string kind(resource.at("resourceType").as_string());
        if (kind == "Observation") {
            // Searching the serialized category finds the word at whatever depth it is nested:
            // [{"coding":[{"code":"laboratory"}]}] gives "lab". An observation with another
            // category, or with none (serialized as "null"), counts as "vital".
            const std::string categories = boost::json::serialize(
                resource.contains("category") ? resource.at("category") : boost::json::value());
            kind = categories.find("laboratory") != std::string::npos ? "lab" : "vital";
        }
        byKind[kind].push_back(&resource);
    }
    // A kind absent from the bundle gives an empty list here, since operator[] creates it. Types
    // not named below are grouped but never mapped.
    return PlatformReads::vitalsFromObservations(byKind["vital"]).size() +
           PlatformReads::labsFromObservations(byKind["lab"]).size() +
           PlatformReads::medicationsFromStatements(byKind["MedicationStatement"]).size() +
           PlatformReads::immunizationsFromResources(byKind["Immunization"]).size() +
           PlatformReads::allergiesFromResources(byKind["AllergyIntolerance"]).size() +
           PlatformReads::diseasesFromConditions(byKind["Condition"]).size();
}

void BM_PatientBundleParseOnly(benchmark::State& state) {
    zivazivu::bench::parseOnly(state, patientBundle(), resourceCount());
}
BENCHMARK(BM_PatientBundleParseOnly)->Unit(benchmark::kMillisecond);

// `decode` parses the bytes itself, so its work is the parse plus the grouping and mapping.
void BM_PatientBundleIntoEntries(benchmark::State& state) {
    zivazivu::bench::intoModels(state, patientBundle(), resourceCount(), decode);
}
BENCHMARK(BM_PatientBundleIntoEntries)->Unit(benchmark::kMillisecond);

void BM_PatientBundleEntriesOverParse(benchmark::State& state) {
    zivazivu::bench::modelsOverParse(state, patientBundle(), decode);
}
BENCHMARK(BM_PatientBundleEntriesOverParse)->Unit(benchmark::kMillisecond);

} // namespace
