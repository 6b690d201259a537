/*
 * Sends the two nutrition requests, each with its own time limit, and hands a 200 answer to the
 * matching fromMap. targets() leaves failures to the shared helpers, while analyze() sorts them
 * itself: a used-up allowance becomes MealQuotaExceeded, which the meal photo page shows as a
 * stage of its own, and a failed request becomes a ServiceFailure.
 */
#include "features/nutrition/nutrition_api.h"

#include "core/network/http_failure.h"
#include "models/json_fields.h"
#include "services/limited_request.h"

namespace zivazivu {

namespace {

constexpr std::chrono::milliseconds kTargetsLimit{15'000};
constexpr std::chrono::milliseconds kAnalyzeLimit{45'000};
// Every status an answer can carry is the analysis's to read.
constexpr int kReadsEveryStatus = 600;

} // namespace

QCoro::Task<NutritionTargets> NutritionApi::targets() {
    RestRequest request{"GET", QStringLiteral("/nutrition/targets")};
    const RestAnswer answer = co_await rest::sendLimited(std::move(request), kTargetsLimit);
    rest::acceptStatus(answer.status, {200}, QStringLiteral("Nutrition targets: "), answer.body);
    co_return NutritionTargets::fromMap(rest::expectObject(answer.body, rest::Answer::Required));
}

QCoro::Task<MealAnalysis> NutritionApi::analyze(qint64 mediaId) {
    const QString prefix = QStringLiteral("Meal analysis: ");
    RestRequest request{
        "POST", QStringLiteral("/nutrition/analyze"), {}, {{{"media_id", mediaId}}}};
    request.failsFromStatus = kReadsEveryStatus;
    RestAnswer answer;
    try {
        answer = co_await rest::sendLimited(std::move(request), kAnalyzeLimit);
    } catch (const HttpFailure& failure) {
        // A failure with status 0 has no HTTP status to name, so the message carries the kind of
        // failure instead.
        throw ServiceFailure(prefix + (failure.status() ? QString::number(failure.status())
                                                        : HttpFailure::kindName(failure.kind())));
    }
    // Has to come before acceptStatus, which lets only 200 through and would turn the quota
    // refusal into a general failure.
    if (answer.status == 429) {
        // A refusal without a readable body still names the quota.
        const boost::json::object body =
            answer.body.is_object() ? answer.body.get_object() : boost::json::object{};
        const boost::json::object detail = json::objectMember(body, "detail");
        // The limit is not passed on; as with "quota" in MealAnalysis::fromMap, the read only
        // checks its type.
        json::optionalReal(detail, "limit");
        throw MealQuotaExceeded(json::text(detail, "level", QStringLiteral("simple")));
    }
    rest::acceptStatus(answer.status, {200}, prefix, answer.body);
    co_return MealAnalysis::fromMap(rest::expectObject(answer.body, rest::Answer::Required));
}

} // namespace zivazivu
