// What a person reads of a failed request: the catalogue's sentence for its
// kind (no answer in time, no connection, refused, a server error with its
// status, an answer that cannot be read), in the interface's language. The
// transport's English text stays in the log (errorText).
#pragma once

#include "l10n/app_localizations.h"

#include <QString>

#include <exception>

namespace zivazivu {

// A failure that is no request's keeps its own text.
QString failureMessage(std::exception_ptr failure);
// The same in the language of texts.
QString failureMessage(const AppLocalizations& texts, std::exception_ptr failure);

} // namespace zivazivu
