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

class ServiceFailure : public std::runtime_error {
public:
    explicit ServiceFailure(const QString& message);
    const QString& message() const { return m_message; }

private:
    QString m_message;
};

class TimeLimitFailure : public std::runtime_error {
public:
    explicit TimeLimitFailure(std::chrono::milliseconds limit);
};

// The text of a caught failure as a wrapping message quotes it: a failure
// raised with a message reads "Exception: " and the message.
QString failureText(std::exception_ptr failure);

namespace rest {

enum class StatusDetail { StatusOnly, WithBody };

// Throws ServiceFailure(prefix + status [+ " " + text form of the body]) when
// the status is not one of accepted.
void acceptStatus(int status, std::initializer_list<int> accepted, const QString& prefix,
                  const boost::json::value& body, StatusDetail detail = StatusDetail::WithBody);

} // namespace rest
} // namespace zivazivu
