// What the assistant's event stream delivers: named events with JSON
// payloads, and the two ways the stream itself fails.
#pragma once

#include <boost/json/object.hpp>

#include <QByteArray>
#include <QString>

#include <chrono>
#include <optional>
#include <stdexcept>
#include <string>

namespace zivazivu {

struct SseEvent {
    QString event;
    boost::json::object data;

    // "SseEvent(" + event + ", " + data + ")"
    QString toString() const;
};

// A final status other than 200, with the body as text.
class SseHttpException : public std::runtime_error {
public:
    SseHttpException(int status, QString body);

    int status() const { return m_status; }
    const QString& body() const { return m_body; }
    // The body's "detail" object, when the body is a JSON object holding one.
    std::optional<boost::json::object> detail() const;

private:
    int m_status;
    QString m_body;
};

// The body stayed silent for the whole limit.
class SseTimeoutException : public std::runtime_error {
public:
    explicit SseTimeoutException(std::chrono::milliseconds limit);

    std::chrono::milliseconds limit() const { return m_limit; }

private:
    std::chrono::milliseconds m_limit;
};

} // namespace zivazivu
