// The text of a caught failure, for log lines and messages.
#pragma once

#include <QString>

#include <exception>

namespace zivazivu {

QString errorText(std::exception_ptr error);

} // namespace zivazivu
