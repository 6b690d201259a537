// The one failure routine of the allergies and vaccinations editors: a
// refused sign-in says nothing (the HTTP client has it signed out); a text the
// server refused as too long says so and its limit; any other failure of the
// HTTP client reads "Could not load", whatever the operation; anything else
// reads the operation's own text.
#pragma once

#include <QString>

#include <exception>
#include <optional>

namespace zivazivu {

// The notice for `failure`, or none when it is a 401 (the sign-out speaks).
std::optional<QString> editorFailureNotice(std::exception_ptr failure, const QString& otherText);
// Shows the notice, if any.
void reportEditorFailure(std::exception_ptr failure, const QString& otherText);

} // namespace zivazivu
