// Parsing an answer's JSON body. A list answer is thousands of small objects
// and strings: they come from one arena, freed at once when the last value
// using it goes, instead of one by one. Copies of its parts share the arena
// (Boost.JSON copies into the source's storage) and keep it alive; like the
// values themselves, they belong to the thread that reads the answer.
#pragma once

#include <boost/json/value.hpp>

#include <string_view>

namespace zivazivu {

boost::json::value parseJsonBody(std::string_view bytes, boost::system::error_code& error);

} // namespace zivazivu
