#pragma once

#include <stdexcept>

/// The driver could not do what it was asked: a button is missing or covered, a wait ran out, a command is wrong.
class DriverError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};
