/*
 * Builds the GET and POST requests of the immunity feature and sends both through the limited
 * sender with the same bound. Both carry the device's local day, the GET as a query item and the
 * POST in its body. Only the GET looks at its answer, which must be a JSON object before it is
 * parsed.
 */
#include "features/immunity/immunity_api.h"

#include "core/clock.h"
#include "models/json_fields.h"
#include "services/limited_request.h"

namespace zivazivu {

namespace {

boost::json::string today() {
    return json::toJson(Clock::instance().now().toLocalTime().date().toString(Qt::ISODate));
}

} // namespace

QCoro::Task<ImmunityData> ImmunityApi::get() {
    QueryItems query;
    query["today"] = today();
    RestAnswer answer = co_await rest::sendLimited(
        RestRequest("GET", QStringLiteral("/immunity"), std::move(query)), kLimit);
    if (!answer.body.is_object())
        throw TypeFailure("answer: expected a JSON object");
    co_return ImmunityData::fromJson(answer.body.get_object());
}

QCoro::Task<void> ImmunityApi::checkin(std::optional<qint64> stress, std::optional<bool> rested) {
    boost::json::object body;
    // An unanswered question is sent as an explicit null, so both keys are present in every body.
    body["stress"] = json::orNull(stress);
    body["rested"] = rested ? boost::json::value(*rested) : boost::json::value(nullptr);
    body["day"] = today();
    co_await rest::sendLimited(
        RestRequest("POST", QStringLiteral("/immunity/checkin"), {}, std::move(body)), kLimit);
}

} // namespace zivazivu
