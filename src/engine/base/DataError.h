#pragma once

#include <stdexcept>

/// Data that cannot be read: malformed, truncated, too deep or too large. The message says what is wrong, and where
/// when the reader can tell.
class DataError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};
