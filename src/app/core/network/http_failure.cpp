/*
 * Builds the clients' failure objects and checks the shape of answer bodies. A failure may carry
 * the whole answer, so a caller can still read the status and body after the throw. objectOrEmpty
 * treats null itself and leaves other shapes to requireObject.
 */
#include "core/network/http_failure.h"

namespace zivazivu {

HttpFailure::HttpFailure(Kind kind, QString message, std::optional<HttpResponse> response,
                         QString error)
    : m_kind(kind)
    , m_message(std::move(message))
    , m_response(std::move(response))
    , m_error(std::move(error))
    , m_what((kindName(m_kind) + QStringLiteral(": ") + m_message).toStdString()) {}

QString HttpFailure::kindName(Kind kind) {
    switch (kind) {
    case Kind::ConnectionError:
        return QStringLiteral("connectionError");
    case Kind::ConnectTimeout:
        // The text differs from the enumerator's name here, so a search of the logs needs
        // "connectionTimeout".
        return QStringLiteral("connectionTimeout");
    case Kind::SendTimeout:
        return QStringLiteral("sendTimeout");
    case Kind::ReceiveTimeout:
        return QStringLiteral("receiveTimeout");
    case Kind::BadResponse:
        return QStringLiteral("badResponse");
    case Kind::Cancel:
        return QStringLiteral("cancel");
    case Kind::BadCertificate:
        return QStringLiteral("badCertificate");
    case Kind::Unknown:
        break;
    }
    return QStringLiteral("unknown");
}

HttpFailure HttpFailure::badBody(const HttpResponse& response, QString message) {
    // The answer is kept, so status() can be a success such as 200 although the kind is
    // BadResponse.
    return HttpFailure(Kind::BadResponse, std::move(message), response);
}

HttpFailure HttpFailure::unsentFailure(Kind kind, QString message, QString error) {
    HttpFailure failure(kind, std::move(message), std::nullopt, std::move(error));
    // The flag is false by default and set only here, so a failure made by the plain constructor
    // counts as possibly sent.
    failure.m_unsent = true;
    return failure;
}

const boost::json::object& requireObject(const HttpResponse& response) {
    if (!response.body.is_object())
        throw HttpFailure::badBody(response,
                                   QStringLiteral("The server's answer is not a JSON object."));
    // The reference points into the response, which must outlive it.
    return response.body.as_object();
}

boost::json::object objectOrEmpty(const HttpResponse& response) {
    // Only null counts as empty; an array or a string still throws.
    if (response.body.is_null())
        return {};
    return requireObject(response);
}

} // namespace zivazivu
