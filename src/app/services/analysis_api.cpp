#include "services/analysis_api.h"

#include "services/rest_request.h"

#include <exception>

namespace zivazivu {

QCoro::Task<InsightsResult> AnalysisApi::insights() {
    try {
        // Named before the co_await: g++ 12 frees a braced temporary there twice.
        RestRequest request{"GET", QStringLiteral("/analysis/insights")};
        RestAnswer answer = co_await rest::send(std::move(request));
        co_return InsightsResult{InsightsAccess::granted,
                                 rest::readList<HealthInsight>(std::move(answer.body))};
    } catch (const std::exception&) {
        co_return InsightsResult{};
    }
}

} // namespace zivazivu
