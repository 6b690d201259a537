// The views the record page derives at each rebuild, over a five-year record
// (1,000 symptoms, 2,000 vital readings, 800 lab results in 60 documents),
// next to a bare parse of the same lists: the ratio is what the views cost
// against reading the record's JSON once (goal: at most 1).
#include "features/medical_history/history_insights.h"
#include "features/medical_history/lab_reports.h"

#include "decode_measures.h"
#include "five_year_record.h"

#include <benchmark/benchmark.h>

namespace {

using zivazivu::HistorySnapshot;
using zivazivu::bench::fiveYearRecord;
using zivazivu::bench::fiveYearSnapshot;

constexpr int kEntries = zivazivu::bench::kRecordSymptoms + zivazivu::bench::kRecordVitals +
                         zivazivu::bench::kRecordLabs;

// Everything the page derives at one rebuild.
std::size_t deriveViews(const std::string&) {
    using namespace zivazivu;
    const HistorySnapshot& s = fiveYearSnapshot();
    const std::vector<SymptomStat> stats = symptomStats(s.symptoms);
    std::size_t n = computeWhatChanged(s).size() + std::size_t(localFacts(s).size()) +
                    deriveMilestones(s).size() + trendMetrics(s).size() + stats.size() +
                    regionStatsFrom(stats).size();
    for (const LabReport& report : groupLabReports(s.labs, s.documents))
        n += report.byGroup().size();
    return n;
}

void BM_RecordListsParseOnly(benchmark::State& state) {
    zivazivu::bench::parseOnly(state, fiveYearRecord().bytes(), kEntries);
}
BENCHMARK(BM_RecordListsParseOnly)->Unit(benchmark::kMillisecond);

void BM_RecordViews(benchmark::State& state) {
    fiveYearSnapshot();
    zivazivu::bench::intoModels(state, fiveYearRecord().bytes(), kEntries, deriveViews);
}
BENCHMARK(BM_RecordViews)->Unit(benchmark::kMillisecond);

void BM_RecordViewsOverParse(benchmark::State& state) {
    fiveYearSnapshot();
    zivazivu::bench::modelsOverParse(state, fiveYearRecord().bytes(), deriveViews);
}
BENCHMARK(BM_RecordViewsOverParse)->Unit(benchmark::kMillisecond);

} // namespace
