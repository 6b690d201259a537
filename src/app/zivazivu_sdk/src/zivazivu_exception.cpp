/*
 * Turns a failed exchange into one exception value with two text forms. fromResponse picks type,
 * message and field out of whichever error shape the body has and hands them to the constructor,
 * which builds the log text once through text(). toString() uses the same builder but keeps the
 * message whatever the status.
 */
#include "zivazivu_sdk/src/zivazivu_exception.h"

#include "zivazivu_sdk/src/json_text.h"

namespace zivazivu::sdk {

// m_what is initialised last because text() reads the other members, so it must stay declared
// after them in the class. For status 404, type "error" and request r1 it holds
// "ZivazivuException(404 error, request r1)".
ZivazivuException::ZivazivuException(int status, QString type, QString message,
                                     std::optional<QString> field, std::optional<QString> requestId)
    : m_status(status)
    , m_type(std::move(type))
    , m_message(std::move(message))
    , m_field(std::move(field))
    , m_requestId(std::move(requestId))
    // Without an answer (status 0) the message is the client's own.
    , m_what(text(m_status == 0).toStdString()) {}

ZivazivuException ZivazivuException::fromResponse(int status,
                                                  const std::optional<boost::json::value>& body,
                                                  std::optional<QString> requestId) {
    // These defaults stand when the body is absent, is not an object or has none of the shapes
    // below: status 503 then gives type "error" and message "HTTP 503".
    QString type = QStringLiteral("error");
    QString message = QStringLiteral("HTTP ") + QString::number(status);
    std::optional<QString> field;
    if (body && body->is_object()) {
        const boost::json::object& object = body->get_object();
        const boost::json::value* error = object.if_contains("error");
        const boost::json::value* resourceType = object.if_contains("resourceType");
        if (error && error->is_object()) {
            const boost::json::object& detail = error->get_object();
            type = optionalText(detail, "type").value_or(QStringLiteral("error"));
            message = optionalText(detail, "message").value_or(message);
            field = optionalText(detail, "field");
        } else if (resourceType && resourceType->is_string() &&
                   resourceType->get_string() == "OperationOutcome") {
            const boost::json::value* issues = object.if_contains("issue");
            // Only the first issue is read; an empty list, or a first entry that is not an object,
            // leaves the defaults in place.
            if (issues && issues->is_array() && !issues->get_array().empty() &&
                issues->get_array().front().is_object()) {
                const boost::json::object& issue = issues->get_array().front().get_object();
                type = optionalText(issue, "code").value_or(QStringLiteral("error"));
                message = optionalText(issue, "diagnostics").value_or(message);
                const boost::json::value* expression = issue.if_contains("expression");
                if (expression && expression->is_array() && !expression->get_array().empty())
                    field = textForm(expression->get_array().front());
            }
        } else if (error && error->is_string()) {
            // In this shape "error" is itself the code, so it becomes the type, and the
            // description is looked up beside it on the outer object.
            type = fromJson(error->get_string());
            message = optionalText(object, "error_description").value_or(message);
        }
    }
    return ZivazivuException(status, type, message, field, std::move(requestId));
}

QString ZivazivuException::toString() const {
    return text(true);
}

QString ZivazivuException::text(bool withMessage) const {
    QString text = QStringLiteral("ZivazivuException(") + QString::number(m_status) + u' ' + m_type;
    if (withMessage)
        text += QStringLiteral(": ") + m_message;
    if (m_field)
        text += QStringLiteral(" at ") + *m_field;
    if (m_requestId)
        text += QStringLiteral(", request ") + *m_requestId;
    return text + u')';
}

} // namespace zivazivu::sdk
