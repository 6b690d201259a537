/*
 * Defines the state layer's logging categories, under the names by which logging rules can switch
 * them.
 */
#include "state/log.h"

namespace zivazivu {

Q_LOGGING_CATEGORY(lcProfiles, "zivazivu.profiles")
Q_LOGGING_CATEGORY(lcProfile, "zivazivu.profile")
Q_LOGGING_CATEGORY(lcLiveSync, "zivazivu.livesync")
Q_LOGGING_CATEGORY(lcPreferences, "zivazivu.preferences")
Q_LOGGING_CATEGORY(lcTheme, "zivazivu.theme")
Q_LOGGING_CATEGORY(lcLocale, "zivazivu.locale")

} // namespace zivazivu
