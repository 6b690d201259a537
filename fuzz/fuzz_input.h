// The fuzzers' input: bytes that may be JSON. A reader may refuse a value
// with TypeFailure or FormatFailure; anything else escaping it is a fault.
#pragma once

#include "models/read_failure.h"

#include <boost/json.hpp>

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace zivazivu::fuzz {

template <class Read> void readObject(const std::uint8_t* data, std::size_t size, Read read) {
    boost::system::error_code error;
    boost::json::value value =
        boost::json::parse(std::string_view(reinterpret_cast<const char*>(data), size), error);
    if (error || !value.is_object())
        return;
    try {
        read(value.get_object());
    } catch (const TypeFailure&) {
    } catch (const FormatFailure&) {
    }
}

} // namespace zivazivu::fuzz
