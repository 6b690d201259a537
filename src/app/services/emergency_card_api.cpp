/*
 * Reads, creates, changes and rotates the emergency card through rest::send. Answers that should
 * hold a card pass through cardOf, which either yields the JSON object or throws NoCardFailure.
 * get also makes the card when there is none yet, so it can write to the server.
 */
#include "services/emergency_card_api.h"

#include "core/network/http_failure.h"
#include "services/rest_request.h"

#include <cmath>
#include <limits>

namespace zivazivu {

using namespace Qt::StringLiterals;

namespace {

boost::json::object cardOf(boost::json::value body) {
    if (!body.is_object())
        throw NoCardFailure();
    return std::move(body.as_object());
}

QCoro::Task<boost::json::object> readCard() {
    RestRequest request{"GET", u"/emergency-card"_s};
    RestAnswer answer = co_await rest::send(std::move(request));
    co_return cardOf(std::move(answer.body));
}

// Rethrows the stored failure to inspect its type: true for an HttpFailure with status 404, false
// for whatever else was thrown.
bool isMissing(std::exception_ptr failure) {
    try {
        std::rethrow_exception(failure);
    } catch (const HttpFailure& http) {
        return http.status() == 404;
    } catch (...) {
        return false;
    }
}

} // namespace

QCoro::Task<boost::json::object> EmergencyCardApi::get() {
    // C++ forbids co_await inside a catch handler, so the failure is stored here and the create
    // and second read run after the try block.
    std::exception_ptr failure;
    try {
        co_return co_await readCard();
    } catch (...) {
        failure = std::current_exception();
    }
    if (!isMissing(failure))
        std::rethrow_exception(failure);
    // The answer to the POST is ignored; the card returned is the one from the second read. A
    // failure of either call goes to the caller, with no further attempt.
    RestRequest create{"POST", u"/emergency-card"_s};
    co_await rest::send(std::move(create));
    co_return co_await readCard();
}

QCoro::Task<boost::json::object> EmergencyCardApi::patch(boost::json::object change) {
    RestRequest request{"PATCH", u"/emergency-card"_s, {}, std::move(change)};
    RestAnswer answer = co_await rest::send(std::move(request));
    co_return cardOf(std::move(answer.body));
}

QCoro::Task<int> EmergencyCardApi::viewCount() {
    // Just the total is used, so one entry is enough to ask for.
    RestRequest request{"GET", u"/emergency-card/views"_s, {{"limit", 1}}};
    RestAnswer answer = co_await rest::send(std::move(request));
    const boost::json::value* total =
        answer.body.is_object() ? answer.body.as_object().if_contains("total") : nullptr;
    if (!total || !total->is_number())
        co_return 0;
    // The fraction is cut off, and a total outside the range of int counts as 0, because
    // converting it would be undefined: 12.7 gives 12, while 3000000000 and -4 give 0.
    const double count = std::trunc(total->to_number<double>());
    co_return count > std::numeric_limits<int>::max() || count < 0 ? 0 : int(count);
}

QCoro::Task<boost::json::object> EmergencyCardApi::rotate() {
    RestRequest request{"POST", u"/emergency-card/rotate"_s};
    RestAnswer answer = co_await rest::send(std::move(request));
    co_return cardOf(std::move(answer.body));
}

} // namespace zivazivu
