#pragma once
#include <stdexcept>

namespace engine {

// A format string or a text to parse that does not fit what it is applied to.
class FormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace engine
