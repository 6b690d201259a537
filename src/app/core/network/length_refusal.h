// The app server's refusal of a text longer than it keeps:
// 422 {"detail": "too_long", "field": key, "max_length": limit}.
#pragma once

#include <boost/json/value.hpp>

#include <QString>

#include <optional>

namespace zivazivu {

struct LengthRefusal {
    // The refused member's key; empty when the answer names none.
    QString field;
    int maxLength = 0;
};

// The refusal in an answer of `status` and `body`; none for any other answer,
// or for one whose limit is not a whole number of at least one.
std::optional<LengthRefusal> lengthRefusal(int status, const boost::json::value& body);

} // namespace zivazivu
