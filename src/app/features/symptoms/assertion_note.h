// The one line under a coded reading that says when its primary code marks
// the symptom as not simply present, or as noted about someone else.
#pragma once

#include "l10n/app_localizations.h"
#include "models/json_fields.h"

#include <QString>

#include <optional>

namespace zivazivu::AssertionNote {

// None when the symptom is present and the user's own.
std::optional<QString> textFor(const AppLocalizations& texts, const json::Object& attributes);

} // namespace zivazivu::AssertionNote
