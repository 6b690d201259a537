// The logging category of the family screens, each declared once; every name begins with
// "zivazivu.".
#pragma once

#include <QLoggingCategory>

namespace zivazivu {

Q_DECLARE_LOGGING_CATEGORY(lcFamily)

} // namespace zivazivu
