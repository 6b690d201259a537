/*
 * Builds the failures that carry a client's own message, raises them for unaccepted statuses and
 * turns a caught failure back into text.
 */
#include "services/service_failure.h"

#include <algorithm>

namespace zivazivu {

// Kind and status keep their defaults, Wrapped and 0.
ServiceFailure::ServiceFailure(const QString& message)
    : std::runtime_error(message.toStdString())
    , m_message(message) {}

ServiceFailure::ServiceFailure(const QString& message, int status, boost::json::value body)
    : std::runtime_error(message.toStdString())
    , m_message(message)
    , m_kind(Kind::Status)
    , m_status(status)
    , m_body(std::move(body)) {}

TimeLimitFailure::TimeLimitFailure(std::chrono::milliseconds limit)
    : std::runtime_error("TimeoutException after " + std::to_string(limit.count()) +
                         " ms: Future not completed") {}

QString failureText(std::exception_ptr failure) {
    // Rethrowing is how the type behind the pointer is found, so the pointer must not be null.
    // ServiceFailure is caught before its base std::exception, or its prefix would be lost.
    try {
        std::rethrow_exception(failure);
    } catch (const ServiceFailure& raised) {
        return QStringLiteral("Exception: ") + raised.message();
    } catch (const std::exception& other) {
        return QString::fromUtf8(other.what());
    } catch (...) {
        return QStringLiteral("unknown failure");
    }
}

namespace rest {

void acceptStatus(int status, std::initializer_list<int> accepted, const QString& prefix,
                  const boost::json::value& body) {
    // Status 204 against {200, 201} throws, and the message ends in "204".
    if (std::find(accepted.begin(), accepted.end(), status) != accepted.end())
        return;
    throw ServiceFailure(prefix + QString::number(status), status, body);
}

} // namespace rest
} // namespace zivazivu
