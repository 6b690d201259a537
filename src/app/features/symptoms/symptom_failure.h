// How the symptom page words a failed save, load or delete.
#pragma once

#include "l10n/app_localizations.h"

#include <QString>

#include <exception>

namespace zivazivu {

QString describeSymptomFailure(const AppLocalizations& texts, std::exception_ptr failure);

} // namespace zivazivu
