// What a diagnostic line may say of a failure: its kind and status, never an
// answer's body or a part of the user's file.
#pragma once

#include <QString>

#include <exception>

namespace zivazivu {

// "BadResponse 500", "ConnectionError", "TypeFailure", "Failure".
QString failureKind(std::exception_ptr failure);

} // namespace zivazivu
