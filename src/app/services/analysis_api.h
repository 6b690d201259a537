// The observations the server's analysis found in the active person's
// record, for the record summary. Never fails: any failure reads as
// unavailable insights.
#pragma once

#include "models/health_insight.h"

#include <QCoroTask>

namespace zivazivu {

class AnalysisApi {
public:
    AnalysisApi() = delete;

    static QCoro::Task<InsightsResult> insights();
};

} // namespace zivazivu
