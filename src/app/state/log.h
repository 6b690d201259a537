// The logging categories of the state layer, each declared once; every name begins with
// "zivazivu.".
#pragma once

#include <QLoggingCategory>

namespace zivazivu {

Q_DECLARE_LOGGING_CATEGORY(lcProfiles)
Q_DECLARE_LOGGING_CATEGORY(lcProfile)
Q_DECLARE_LOGGING_CATEGORY(lcLiveSync)
Q_DECLARE_LOGGING_CATEGORY(lcPreferences)
Q_DECLARE_LOGGING_CATEGORY(lcTheme)
Q_DECLARE_LOGGING_CATEGORY(lcLocale)

} // namespace zivazivu
