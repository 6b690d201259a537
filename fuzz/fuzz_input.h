// The fuzzers' input: bytes that may be JSON. A reader may refuse a value
// with TypeFailure or FormatFailure; anything else escaping it is a fault.
#pragma once

#include "models/read_failure.h"

#include <boost/json.hpp>

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace zivazivu::fuzz {

// One read that may refuse its value as a reader may.
template <class Read> void refusable(Read read) {
    try {
        read();
    } catch (const TypeFailure&) {
    } catch (const FormatFailure&) {
    }
}

// Any JSON value the bytes hold.
template <class Read> void readValue(const std::uint8_t* data, std::size_t size, Read read) {
    boost::system::error_code error;
    const boost::json::value value =
        boost::json::parse(std::string_view(reinterpret_cast<const char*>(data), size), error);
    if (!error)
        refusable([&] { read(value); });
}

template <class Read> void readObject(const std::uint8_t* data, std::size_t size, Read read) {
    readValue(data, size, [&](const boost::json::value& value) {
        if (value.is_object())
            read(value.get_object());
    });
}

} // namespace zivazivu::fuzz
