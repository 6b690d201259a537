// Failures of reading a server answer into a model: a value of the wrong
// JSON type (or a missing required one), and a text that does not parse.
#pragma once

#include <stdexcept>
#include <string>

namespace zivazivu {

class TypeFailure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class FormatFailure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace zivazivu
