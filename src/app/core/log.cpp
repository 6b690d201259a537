/*
 * Defines the logging categories under the names that Qt's filter rules match against.
 */
#include "core/log.h"

namespace zivazivu {

Q_LOGGING_CATEGORY(lcApp, "zivazivu.app")
Q_LOGGING_CATEGORY(lcAuth, "zivazivu.auth")
Q_LOGGING_CATEGORY(lcNet, "zivazivu.net")
Q_LOGGING_CATEGORY(lcFonts, "zivazivu.fonts")
Q_LOGGING_CATEGORY(lcLauncher, "zivazivu.launcher")

} // namespace zivazivu
