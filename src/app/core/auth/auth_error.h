// A sign-in that failed for a reason the user should read, with a code
// that callers can tell apart.
#pragma once

#include <QString>

#include <stdexcept>

namespace zivazivu {

class AuthError : public std::runtime_error {
public:
    AuthError(QString code, QString message)
        : std::runtime_error((code + QStringLiteral(": ") + message).toStdString())
        , m_code(std::move(code))
        , m_message(std::move(message)) {}

    const QString& code() const { return m_code; }
    const QString& message() const { return m_message; }

private:
    QString m_code;
    QString m_message;
};

} // namespace zivazivu
