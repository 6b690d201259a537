// The logging categories of the core layer, each declared once; every name begins with "zivazivu.".
#pragma once

#include <QLoggingCategory>

namespace zivazivu {

Q_DECLARE_LOGGING_CATEGORY(lcApp)
Q_DECLARE_LOGGING_CATEGORY(lcAuth)
Q_DECLARE_LOGGING_CATEGORY(lcNet)
Q_DECLARE_LOGGING_CATEGORY(lcFonts)
Q_DECLARE_LOGGING_CATEGORY(lcLauncher)

} // namespace zivazivu
