// The HTTP client's failures as the screens' failure routines meet them.
#pragma once

#include "core/network/http_failure.h"

#include <exception>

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

} // namespace zivazivu::testing
