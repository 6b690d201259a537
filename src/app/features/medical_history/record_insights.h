// What the record page works out from a record once, for every section that
// shows it: the measurement series, the symptom statistics, the lab reports
// and the markers counted. Pure and free of texts, so that the page works it
// out off the GUI thread while the record waits to be shown, and a choice in
// a section (a series, a period, a region) works nothing out again.
#pragma once

#include "features/medical_history/history_insights.h"
#include "features/medical_history/lab_reports.h"

#include <vector>

namespace zivazivu {

struct RecordInsights {
    std::vector<TrendSeries> trends;
    std::vector<SymptomStat> symptoms;
    std::vector<LabReport> labReports;
    // The distinct markers among the lab results.
    int labMarkers = 0;
};

RecordInsights recordInsights(const HistorySnapshot& snapshot);

} // namespace zivazivu
