// A 10,000-reading vitals answer: parsed with Boost.JSON alone, and parsed
// and read into VitalsEntry models as the vitals client reads it.
#include "core/network/json_body.h"
#include "models/model_list.h"
#include "models/vitals_entry.h"
#include "services/limited_request.h"

#include "decode_measures.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

constexpr int kReadings = 10'000;

// The text is generated once and kept, so the benchmarks decode identical bytes, and generating it
// happens before the helper that receives it starts.
const std::string& vitalsList() {
    static const std::string bytes = [] {
        boost::json::array list;
        for (int i = 0; i < kReadings; ++i) {
            // The values cycle within fixed ranges. For i = 42: id 43, pressure 122 over 82, pulse
            // 62, spo2 97, temperature 36.2 + 2 / 10.0 = 36.4, glucose 87.5, time 07:52 and source
            // "device". Minutes run from 10 to 59, so they need no padding.
            list.push_back({{"id", i + 1},
                            {"bp_sys", 110 + i % 30},
                            {"bp_dia", 70 + i % 15},
                            {"pulse", 60 + i % 40},
                            {"spo2", 95 + i % 5},
                            {"temperature", 36.2 + (i % 8) / 10.0},
                            {"glucose", 85.5 + i % 40},
                            {"measured_at", "2026-12-14T07:" + std::to_string(10 + i % 50) + ":00"},
                            {"source", i % 2 ? "manual" : "device"}});
        }
        return boost::json::serialize(list);
    }();
    return bytes;
}

std::vector<zivazivu::VitalsEntry> decode(const std::string& bytes) {
    boost::system::error_code error;
    // Kept in a named value, so the parsed document lives until modelsOf has built the models from
    // its items.
    const boost::json::value body = zivazivu::parseJsonBody(bytes, error);
    return zivazivu::json::modelsOf(zivazivu::rest::listItems(body),
                                    &zivazivu::VitalsEntry::fromMap);
}

// The baseline for the two benchmarks below: the same text, with no models built.
void BM_VitalsListParseOnly(benchmark::State& state) {
    zivazivu::bench::parseOnly(state, vitalsList(), kReadings);
}
BENCHMARK(BM_VitalsListParseOnly)->Unit(benchmark::kMillisecond);

void BM_VitalsListIntoModels(benchmark::State& state) {
    zivazivu::bench::intoModels(state, vitalsList(), kReadings, decode);
}
BENCHMARK(BM_VitalsListIntoModels)->Unit(benchmark::kMillisecond);

// Takes the same text and `decode` as the benchmark above, so both figures describe the same work.
void BM_VitalsListModelsOverParse(benchmark::State& state) {
    zivazivu::bench::modelsOverParse(state, vitalsList(), decode);
}
BENCHMARK(BM_VitalsListModelsOverParse)->Unit(benchmark::kMillisecond);

} // namespace
