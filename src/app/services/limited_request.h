// A request limited in time (the older clients' 12 s unless told) and
// aborted when the limit passes, so that a late write on the server cannot
// race the user's retry; their list and creation answers.
#pragma once

#include "services/rest_request.h"
#include "services/service_failure.h"

#include <chrono>
#include <initializer_list>

namespace zivazivu::rest {

inline constexpr std::chrono::milliseconds kOlderClientLimit{12'000};

// The answer within the limit; TimeLimitFailure (and the request aborted)
// otherwise.
QCoro::Task<RestAnswer> sendLimited(RestRequest request,
                                    std::chrono::milliseconds limit = kOlderClientLimit);

// The elements of a list answer: a JSON list, or an object whose "items"
// holds one (none gives an empty list). A missing body or another shape
// fails; every element must be an object.
std::vector<const boost::json::object*> listItems(const boost::json::value& body);

// The stored object of a creation: any 2xx answer that carries an object is
// taken; any other answer goes through the status rule and must then carry
// an object.
boost::json::object createdObject(RestAnswer answer, std::initializer_list<int> accepted,
                                  const QString& prefix);

// The task's result; any failure of it is raised again as a ServiceFailure
// whose message is prefix followed by the failure's text.
template <class T> QCoro::Task<T> wrapFailures(QCoro::Task<T> task, QString prefix) {
    try {
        co_return co_await std::move(task);
    } catch (...) {
        throw ServiceFailure(prefix + failureText(std::current_exception()));
    }
}

} // namespace zivazivu::rest
