// The HTTP client's failures as the screens' failure routines meet them.
#pragma once

#include "core/network/http_failure.h"

#include <exception>
#include <stdexcept>

namespace zivazivu::testing {

// A failure of `kind`, with an answer of `status` unless it is 0.
inline std::exception_ptr httpFailure(HttpFailure::Kind kind, int status) {
    std::optional<HttpResponse> response;
    if (status) {
        response.emplace();
        response->status = status;
    }
    return std::make_exception_ptr(HttpFailure(kind, QStringLiteral("failed"), response));
}

// The failure that action throws; anything else fails the test.
template <class Action> HttpFailure httpFailureOf(Action action) {
    try {
        action();
    } catch (const HttpFailure& failure) {
        return failure;
    }
    throw std::runtime_error("expected an HttpFailure");
}

} // namespace zivazivu::testing
