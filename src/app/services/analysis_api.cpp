#include "services/analysis_api.h"

#include "services/rest_request.h"

#include <exception>

namespace zivazivu {

QCoro::Task<InsightsResult> AnalysisApi::insights() {
    try {
        RestAnswer answer = co_await rest::send({"GET", QStringLiteral("/analysis/insights")});
        co_return InsightsResult{InsightsAccess::granted,
                                 rest::readList<HealthInsight>(std::move(answer.body))};
    } catch (const std::exception&) {
        co_return InsightsResult{};
    }
}

} // namespace zivazivu
