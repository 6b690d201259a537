// The person-share code: what a typed text or a QR payload gives, and the
// message for a refused preview or join.
#pragma once

#include <QString>

#include <exception>
#include <optional>

namespace zivazivu {

// Eight characters A–Z, 0–9, or none.
std::optional<QString> personCodeFrom(const QString& text);
// A device sign-in code of the entry screens, not a person's.
bool isLoginCode(const QString& text);
// The server's "detail.code" of a failed request, or none.
std::optional<QString> shareErrorCode(std::exception_ptr failure);
QString joinMessageFor(const std::optional<QString>& code);

} // namespace zivazivu
