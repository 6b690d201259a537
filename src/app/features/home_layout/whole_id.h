// The ids the home's entries carry, read as the server may write them.
#pragma once

#include <boost/json/value.hpp>

#include <QtGlobal>

#include <optional>

namespace zivazivu {

// A whole number in the 64-bit range: a JSON integer, or a text of decimal
// digits. Fractions, exponents and other texts give none, so that nothing
// else ever reaches a request path.
std::optional<qint64> wholeId(const boost::json::value* value);

} // namespace zivazivu
