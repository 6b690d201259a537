/*
 * Sends a request under a time limit and checks the shape of list and creation answers.
 */
#include "services/limited_request.h"

#include "core/network/abort_signal.h"
#include "models/json_fields.h"
#include "services/time_limit.h"

namespace zivazivu::rest {

QCoro::Task<RestAnswer> sendLimited(RestRequest request, std::chrono::milliseconds limit) {
    // Shared between the request, which is moved away below, and this coroutine, which still needs
    // the signal when the limit passes.
    auto abort = std::make_shared<AbortSignal>();
    request.abort = abort;
    QCoro::Task<RestAnswer> sent = send(std::move(request));
    try {
        co_return co_await withTimeLimit(std::move(sent), limit);
    } catch (const TimeLimitFailure&) {
        // Stops the request before the caller learns of the timeout. Other failures pass through
        // without an abort.
        abort->abort();
        throw;
    }
}

std::vector<const boost::json::object*> listItems(const boost::json::value& body) {
    if (body.is_array())
        return json::objects(body.get_array(), json::NonObjects::Fail);
    if (body.is_object())
        return json::objects(body.get_object(), "items", json::NonObjects::Fail);
    throw TypeFailure("answer: expected a JSON list or an object with \"items\"");
}

boost::json::object createdObject(RestAnswer answer, std::initializer_list<int> accepted,
                                  const QString& prefix) {
    const bool success = answer.status >= 200 && answer.status < 300;
    // A 200 with an object is taken even if accepted names only 201. A 204 without a body goes
    // through acceptStatus and then still has to satisfy expectObject.
    if (!(success && answer.body.is_object()))
        acceptStatus(answer.status, accepted, prefix, answer.body);
    return expectObject(std::move(answer.body), Answer::Required);
}

} // namespace zivazivu::rest
