// The main of zivazivu_bench: runs the benchmarks asked for, and ends with 2
// when the vitals or the symptom list's decode into models takes more than
// its goal over the bare parse (the median when the runs are repeated).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr double kDecodeGoal = 1.1;
constexpr std::string_view kGoalRuns[] = {"BM_VitalsListModelsOverParse",
                                          "BM_SymptomListModelsOverParse"};

class GoalReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs)
            check(run);
        ConsoleReporter::ReportRuns(runs);
    }

    bool missed() const { return m_missed; }

private:
    void check(const Run& run) {
        const bool single = run.run_type == Run::RT_Iteration && run.repetitions <= 1;
        const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
        const auto ratio = run.counters.find("ratio");
        if (!(single || median) || ratio == run.counters.end())
            return;
        const std::string name = run.run_name.function_name;
        for (std::string_view goalRun : kGoalRuns) {
            if (name != goalRun || double(ratio->second) <= kDecodeGoal)
                continue;
            std::fprintf(stderr, "%s: ratio %.3f over the goal of %.2f\n", name.c_str(),
                         double(ratio->second), kDecodeGoal);
            m_missed = true;
        }
    }

    bool m_missed = false;
};

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    GoalReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return reporter.missed() ? 2 : 0;
}
