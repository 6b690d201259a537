// Models read from JSON text in tests.
#pragma once

#include "support/local_time.h"

#include <boost/json.hpp>

#include <string_view>

namespace zivazivu::testing {

inline boost::json::object jsonObject(std::string_view text) {
    return boost::json::parse(text).as_object();
}

} // namespace zivazivu::testing
