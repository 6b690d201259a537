// The reason a failed save or upload gives in the account pages' messages.
#pragma once

#include <QString>

#include <exception>

namespace zivazivu {

// 413: the photo is too large; a text the server refused as too long: so,
// with the most it keeps; no answer: no connection; another status:
// the server's code; anything else: its own text.
QString failureReason(std::exception_ptr failure);

} // namespace zivazivu
