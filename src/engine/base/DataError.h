#pragma once

#include <stdexcept>

/// Data that cannot be read: malformed, truncated, too deep or too large. The message says where.
class DataError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};
