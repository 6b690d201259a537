// Reads a model out of an answer, so that a body of the wrong shape reaches
// the caller as the client's failure, with the answer attached.
#pragma once

#include "core/network/http_failure.h"
#include "models/json_reading.h"

namespace zivazivu {

template <class Read> auto readBody(const HttpResponse& response, Read read) {
    try {
        return read();
    } catch (const json::JsonReadError& error) {
        throw HttpFailure::badBody(response,
                                   QStringLiteral("The server's answer cannot be read: %1")
                                       .arg(QString::fromUtf8(error.what())));
    }
}

} // namespace zivazivu
