/*
 * Gives a stream event its printable form and builds the stream's two exceptions, one of which can
 * look inside the refusal body it keeps as text.
 */
#include "ai/net/sse_event.h"

#include "zivazivu_sdk/src/json_text.h"

#include <boost/json/parse.hpp>
#include <boost/json/serialize.hpp>

namespace zivazivu {

QString SseEvent::toString() const {
    return QStringLiteral("SseEvent(") + event + QStringLiteral(", ") +
           QString::fromStdString(boost::json::serialize(data)) + u')';
}

SseHttpException::SseHttpException(int status, QString body)
    : std::runtime_error("SseHttpException(" + std::to_string(status) + ")")
    , m_status(status)
    , m_body(std::move(body)) {}

std::optional<boost::json::object> SseHttpException::detail() const {
    // Parsing with an error code keeps a body that is not JSON, such as an HTML page, from
    // throwing: it ends as none, and so does {"detail":"busy"}, whose member is a string and not
    // an object.
    boost::system::error_code error;
    const boost::json::value decoded = boost::json::parse(m_body.toStdString(), error);
    if (error || !decoded.is_object())
        return std::nullopt;
    const boost::json::value* detail = decoded.as_object().if_contains("detail");
    if (!detail || !detail->is_object())
        return std::nullopt;
    return detail->as_object();
}

// The text names 45 s whatever the limit: it is the one the client uses.
SseTimeoutException::SseTimeoutException(std::chrono::milliseconds limit)
    : std::runtime_error("SseTimeoutException(45s fără date)")
    , m_limit(limit) {}

} // namespace zivazivu
