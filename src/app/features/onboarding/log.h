// The logging category of the onboarding steps, each declared once; every name begins with
// "zivazivu.".
#pragma once

#include <QLoggingCategory>

namespace zivazivu {

Q_DECLARE_LOGGING_CATEGORY(lcOnboarding)

} // namespace zivazivu
