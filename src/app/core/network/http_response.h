// One answer of a server as the HTTP clients hand it on.
#pragma once

#include <boost/json/value.hpp>

#include <QByteArray>
#include <QList>

#include <optional>
#include <utility>

namespace zivazivu {

struct HttpResponse {
    int status = 0;
    QList<std::pair<QByteArray, QByteArray>> headers;
    QByteArray rawBody;
    // The body decoded: JSON when it is JSON, else its text as a string;
    // null when the answer had no body.
    boost::json::value body;

    std::optional<QByteArray> header(QByteArrayView name) const;
};

} // namespace zivazivu
