/*
 * Defines the logging category that the onboarding code writes its messages to.
 */
#include "features/onboarding/log.h"

namespace zivazivu {

Q_LOGGING_CATEGORY(lcOnboarding, "zivazivu.onboarding")

} // namespace zivazivu
