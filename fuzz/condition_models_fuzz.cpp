// Conditions, their summary and timeline, and a pregnancy's progress with
// its kick and contraction logs.
#include "fuzz_input.h"

#include "models/condition_entry.h"
#include "models/condition_summary.h"
#include "models/condition_timeline_item.h"
#include "models/pregnancy_overview.h"

// Runs the condition and pregnancy readers over one JSON object, each in a separate readObject
// call so that a refusal by one does not stop the next. Derived values are computed only from
// models that were read.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace zivazivu;
    fuzz::readObject(data, size, [](const boost::json::object& o) {
        ConditionEntry::fromJson(o).isPregnancy();
    });
    fuzz::readObject(data, size,
                     [](const boost::json::object& o) { ConditionSummary::fromJson(o); });
    fuzz::readObject(data, size,
                     [](const boost::json::object& o) { ConditionTimelineItem::fromJson(o); });
    fuzz::readObject(data, size, [](const boost::json::object& o) {
        const PregnancyOverview overview = PregnancyOverview::fromJson(o);
        // The list holds pointers to the overview's own members, so both logs are walked without
        // being copied.
        for (const auto* logs : {&overview.kicks, &overview.contractions})
            for (const PregnancyLog& log : *logs)
                log.durationSeconds();
    });
    // Reads a log from the top-level object, so durationSeconds() is reached without nesting a log
    // in an overview.
    fuzz::readObject(data, size, [](const boost::json::object& o) {
        PregnancyLog::fromJson(o).durationSeconds();
    });
    return 0;
}
