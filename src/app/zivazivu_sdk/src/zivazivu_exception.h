// The one failure of the platform client: an answer of status 400 or more,
// or no answer at all (status 0, type "network").
#pragma once

#include <boost/json/value.hpp>

#include <QString>

#include <exception>
#include <optional>
#include <string>

namespace zivazivu::sdk {

class ZivazivuException : public std::exception {
public:
    ZivazivuException(int status, QString type, QString message,
                      std::optional<QString> field = std::nullopt,
                      std::optional<QString> requestId = std::nullopt);

    // Reads the platform's error object, a FHIR OperationOutcome or an
    // OAuth error from the decoded body.
    static ZivazivuException fromResponse(int status, const std::optional<boost::json::value>& body,
                                          std::optional<QString> requestId);

    int status() const { return m_status; }
    const QString& type() const { return m_type; }
    const QString& message() const { return m_message; }
    const std::optional<QString>& field() const { return m_field; }
    const std::optional<QString>& requestId() const { return m_requestId; }

    // "ZivazivuException(404 error: HTTP 404, request r1)"
    QString toString() const;
    // The text form without the message when a server wrote it (its
    // diagnostics may quote the record): what reaches the logs.
    const char* what() const noexcept override { return m_what.c_str(); }

private:
    QString text(bool withMessage) const;

    int m_status;
    QString m_type;
    QString m_message;
    std::optional<QString> m_field;
    std::optional<QString> m_requestId;
    std::string m_what;
};

} // namespace zivazivu::sdk
