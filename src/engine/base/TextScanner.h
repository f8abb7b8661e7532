#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

/// Reads a text from left to right. A Take that fails takes nothing.
class TextScanner {
public:
    explicit TextScanner(std::string_view text) : rest(text) {}

    bool IsAtEnd() const { return rest.empty(); }
    bool Take(std::string_view expected);
    std::string_view TakeDigits();
    /// A number of exactly that many digits.
    std::optional<int> TakeNumber(int digitCount);
    /// A '.' and digits, as that share of `unit`, which is a power of ten. 0 when there is no fraction.
    std::int64_t TakeFraction(std::int64_t unit);

private:
    std::string_view rest;
};
