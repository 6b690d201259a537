// The platform server's failed answers: any status of 400 or more with any
// body, or none, read as the platform client's failure and described; and
// the same answers read as the app server's refusal of a text too long.
#include "core/network/length_refusal.h"
#include "zivazivu_sdk/src/zivazivu_exception.h"

#include <boost/json/parse.hpp>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace zivazivu::sdk;
    if (size < 2)
        return 0;
    // The first two bytes choose the status; the rest is the body.
    const int status = 400 + ((data[0] << 8) | data[1]) % 200;
    boost::system::error_code error;
    boost::json::value decoded = boost::json::parse(
        std::string_view(reinterpret_cast<const char*>(data + 2), size - 2), error);
    const std::optional<boost::json::value> body =
        error ? std::nullopt : std::optional(std::move(decoded));
    const ZivazivuException failure =
        ZivazivuException::fromResponse(status, body, QStringLiteral("r-1"));
    if (failure.status() != status || failure.toString().isEmpty())
        std::abort();
    if (body) {
        const std::optional<zivazivu::LengthRefusal> refusal =
            zivazivu::lengthRefusal(status, *body);
        if (refusal && (status != 422 || refusal->maxLength < 1))
            std::abort();
    }
    return 0;
}
