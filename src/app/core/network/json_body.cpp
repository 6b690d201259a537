/*
 * Parses JSON text into a value that shares ownership of its arena; malformed text is reported
 * through `error`.
 */
#include "core/network/json_body.h"

#include <boost/json/monotonic_resource.hpp>
#include <boost/json/parse.hpp>

namespace zivazivu {

boost::json::value parseJsonBody(std::string_view bytes, boost::system::error_code& error) {
    return boost::json::parse(bytes, error,
                              boost::json::make_shared_resource<boost::json::monotonic_resource>());
}

} // namespace zivazivu
