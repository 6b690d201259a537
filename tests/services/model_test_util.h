// Parsing helpers for the model tests.
#pragma once

#include <boost/json.hpp>

namespace zivazivu::testing {

inline boost::json::object object(const char* text) {
    return boost::json::parse(text).as_object();
}

} // namespace zivazivu::testing
