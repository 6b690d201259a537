// The one failure of the HTTP clients: what went wrong, the answer when
// there was one, and a message a person can read.
#pragma once

#include "core/network/http_response.h"

#include <QString>

#include <exception>
#include <optional>
#include <string>

namespace zivazivu {

class HttpFailure : public std::exception {
public:
    enum class Kind {
        ConnectionError,
        ConnectTimeout,
        SendTimeout,
        ReceiveTimeout,
        BadResponse,
        Cancel,
        BadCertificate,
        Unknown,
    };

    HttpFailure(Kind kind, QString message, std::optional<HttpResponse> response = std::nullopt,
                QString error = {});

    Kind kind() const { return m_kind; }
    // The answer of a failed status or of a body of the wrong shape.
    const std::optional<HttpResponse>& response() const { return m_response; }
    // The status of the answer; 0 without one.
    int status() const { return m_response ? m_response->status : 0; }
    const QString& message() const { return m_message; }
    // The transport's own description of the error, when it gave one.
    const QString& error() const { return m_error; }
    // The request cannot have reached the server: refused, no such host, or
    // no connection made in time. Only such a write may be sent again.
    bool unsent() const { return m_unsent; }
    const char* what() const noexcept override { return m_what.c_str(); }

    static QString kindName(Kind kind);

    // A body that cannot be what the caller needs (not JSON, not an object).
    static HttpFailure badBody(const HttpResponse& response, QString message);
    static HttpFailure unsentFailure(Kind kind, QString message, QString error = {});

private:
    Kind m_kind;
    QString m_message;
    std::optional<HttpResponse> m_response;
    QString m_error;
    std::string m_what;
    bool m_unsent = false;
};

// The answer's body as an object; throws HttpFailure when it is another shape.
const boost::json::object& requireObject(const HttpResponse& response);
// The answer's body as an object; an empty answer reads as an empty object.
boost::json::object objectOrEmpty(const HttpResponse& response);

} // namespace zivazivu
