/*
 * Defines the logging category that the family screens write to.
 */
#include "features/family/log.h"

namespace zivazivu {

Q_LOGGING_CATEGORY(lcFamily, "zivazivu.family")

} // namespace zivazivu
