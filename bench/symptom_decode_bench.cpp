// Decodes a list of 10,000 symptom notes, as a page read or a cached answer
// holds them, into models, next to a bare parse of the same bytes: the ratio
// is what the client's parse (into an arena) and its model readers take
// against the JSON parser alone.
#include "core/network/json_body.h"
#include "models/symptom_entry.h"
#include "services/rest_request.h"

#include "decode_measures.h"

#include <benchmark/benchmark.h>

namespace {

// Sets the length of the list and is also handed to the parse-only and into-models measurements as
// their item count.
constexpr int kNotes = 10'000;

// Built once, on the first call, and shared by the three benchmarks. The call is an argument of
// the measuring helpers, so the text is complete before a helper begins to run.
const std::string& symptomList() {
    static const std::string bytes = [] {
        const char* names[] = {"Tuse", "Durere de cap", "Febră", "Oboseală", "Greață"};
        boost::json::array notes;
        for (int i = 0; i < kNotes; ++i) {
            // The remainders mix full and sparse notes in a fixed way, the same in every run. For
            // i = 42: name "Febră", severity 42 % 11 = 9, a note text since 42 % 3 is 0, one photo
            // since 42 % 7 is 0, the day 10 + 42 % 20 = 12, and a normalization because 42 is
            // even. Days run from 10 to 29, so they have two digits and exist in November.
            boost::json::object note{
                {"id", 100'000 + i},
                {"name", names[i % 5]},
                {"severity", i % 11},
                {"note", i % 3 ? boost::json::value(nullptr) : boost::json::value("după masă")},
                {"source", "manual"},
                {"created_at", "2026-11-" + std::to_string(10 + i % 20) + "T08:30:00.123456"},
                {"photos", i % 7 ? boost::json::array{}
                                 : boost::json::array{{{"id", i},
                                                       {"url", "https://m/x.jpg"},
                                                       {"width", 640},
                                                       {"height", 480}}}},
                {"raw_text", "mă doare puțin"}};
            if (i % 2 == 0)
                note["normalization"] = {{"id", i},
                                         {"label", names[i % 5]},
                                         {"source", "auto"},
                                         {"confidence", 0.87},
                                         {"codes",
                                          {{{"code", "R05"},
                                            {"label", "Cough"},
                                            {"is_primary", true},
                                            {"confidence", 0.9},
                                            {"attributes", {{"onset", "acute"}}}}}}};
            // Moved, so the nested arrays and objects are not copied into the list.
            notes.push_back(std::move(note));
        }
        return boost::json::serialize(notes);
    }();
    return bytes;
}

// The work under measurement: text to JSON value to models. It is called on the output of
// symptomList(), which is well-formed JSON, and `error` is not examined.
std::vector<zivazivu::SymptomEntry> decode(const std::string& bytes) {
    boost::system::error_code error;
    return zivazivu::rest::readList<zivazivu::SymptomEntry>(zivazivu::parseJsonBody(bytes, error));
}

// The baseline: the same bytes without building models.
void BM_SymptomListParseOnly(benchmark::State& state) {
    zivazivu::bench::parseOnly(state, symptomList(), kNotes);
}
BENCHMARK(BM_SymptomListParseOnly)->Unit(benchmark::kMillisecond);

// Passes `decode` as the function to measure, so parsing is part of this figure and not just the
// model readers.
void BM_SymptomListIntoModels(benchmark::State& state) {
    zivazivu::bench::intoModels(state, symptomList(), kNotes, decode);
}
BENCHMARK(BM_SymptomListIntoModels)->Unit(benchmark::kMillisecond);

// Uses the same text and the same `decode` as the benchmarks above, so the ratio does not come
// from a difference in input.
void BM_SymptomListModelsOverParse(benchmark::State& state) {
    zivazivu::bench::modelsOverParse(state, symptomList(), decode);
}
BENCHMARK(BM_SymptomListModelsOverParse)->Unit(benchmark::kMillisecond);

} // namespace
