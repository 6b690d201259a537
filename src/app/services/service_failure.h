// Failures that the older clients raise with a message of their own
// ("Eroare …"), the status check that raises them and the 12-second limit
// they put on each request.
#pragma once

#include <boost/json.hpp>

#include <QString>

#include <exception>
#include <initializer_list>
#include <stdexcept>

namespace zivazivu {

// The message names the operation and the status only: an answer's body
// may carry health data, so it stays data beside it.
class ServiceFailure : public std::runtime_error {
public:
    enum class Kind { Status, Wrapped };

    // A failure of another kind raised again under the client's message.
    explicit ServiceFailure(const QString& message);
    // An answer whose status the client does not accept.
    ServiceFailure(const QString& message, int status, boost::json::value body);

    const QString& message() const { return m_message; }
    Kind kind() const { return m_kind; }
    int status() const { return m_status; }                   // 0 unless of kind Status
    const boost::json::value& body() const { return m_body; } // null when none

private:
    QString m_message;
    Kind m_kind = Kind::Wrapped;
    int m_status = 0;
    boost::json::value m_body;
};

class TimeLimitFailure : public std::runtime_error {
public:
    explicit TimeLimitFailure(std::chrono::milliseconds limit);
};

// The text of a caught failure as a wrapping message quotes it: a failure
// raised with a message reads "Exception: " and the message.
QString failureText(std::exception_ptr failure);

namespace rest {

// Throws ServiceFailure(prefix + status), with the status and the body, when
// the status is not one of accepted.
void acceptStatus(int status, std::initializer_list<int> accepted, const QString& prefix,
                  const boost::json::value& body);

} // namespace rest
} // namespace zivazivu
