// Whether a typed phone number or e-mail address can be one; blank is fine,
// both being optional.
#pragma once

#include <QString>

namespace zivazivu {

// Digits, 3 to 15 of them (a short number to an international one), with
// an optional leading "+", spaces, dashes, dots, slashes and parentheses.
bool plausiblePhone(const QString& text);
// Something, "@", a domain with a dot; no spaces.
bool plausibleEmail(const QString& text);

} // namespace zivazivu
