#pragma once

#include "engine/base/Json.h"

#include <string_view>

/// One entry of the journal: the command's name under "method", then its parameters in order.
class Validation {
public:
    explicit Validation(std::string_view method);

    /// Throws a std::logic_error when the entry already has that name.
    void AddParameter(std::string_view name, JsonValue value);
    const JsonValue& Parameters() const { return parameters; }

private:
    JsonValue parameters;
};
