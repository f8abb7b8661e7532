#pragma once

#include <functional>
#include <string>
#include <string_view>

/// The text of a parameter; empty when it has none. It throws a DataError for an unknown name.
using ParameterLookUp = std::function<std::string(std::string_view name)>;

/// Works out the sums of a template's `${...}`: numbers, parameters, + - * / and brackets, and floor(a), min(a, b),
/// max(a, b), hypot(a, b), slope(rise, run) in degrees, and has(parameter), which is 1 or 0. Throws a DataError.
double Calculate(std::string_view formula, const ParameterLookUp& lookUp);
