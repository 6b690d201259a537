// The messages of failed sign-ins: the identity provider's refusal reasons
// and codes, each mapped to a text, with a catch-all that quotes them.
#pragma once

#include <QString>

#include <optional>

namespace zivazivu {

// What stops the e-mail form before it is sent (an empty or malformed
// address, an empty password); none when it may go.
std::optional<QString> signInFormError(const QString& email, const QString& password);
// The text for the REST answer's "error" → "message" (any letter case).
QString passwordSignInErrorText(const QString& reason);
// The text for a failed Google sign-in; none when it ends silently.
std::optional<QString> googleSignInErrorText(const QString& code, const QString& message);

} // namespace zivazivu
