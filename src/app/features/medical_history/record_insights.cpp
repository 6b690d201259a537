/*
 * Gathers the results of separate derivations over one snapshot; for the markers only their number
 * is kept.
 */
#include "features/medical_history/record_insights.h"

namespace zivazivu {

RecordInsights recordInsights(const HistorySnapshot& snapshot) {
    return {trendMetrics(snapshot), symptomStats(snapshot.symptoms),
            groupLabReports(snapshot.labs, snapshot.documents),
            int(labSeriesByCode(snapshot.labs).size())};
}

} // namespace zivazivu
