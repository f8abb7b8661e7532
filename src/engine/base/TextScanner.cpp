/*
 * Consumes a text from the front by shrinking a view of what is left. Takes that can fail halfway
 * work on a copy of the scanner and assign it back only on success.
 */
#include "engine/base/TextScanner.h"

#include "engine/base/Text.h"

bool TextScanner::Take(std::string_view expected) {
    if (!rest.starts_with(expected)) {
        return false;
    }
    rest.remove_prefix(expected.size());
    return true;
}

std::string_view TextScanner::TakeDigits() {
    // When only digits are left, the search gives npos and substr takes everything.
    const std::string_view digits = rest.substr(0, rest.find_first_not_of("0123456789"));
    rest.remove_prefix(digits.size());
    return digits;
}

std::optional<int> TextScanner::TakeNumber(int digitCount) {
    TextScanner ahead = *this;
    const std::string_view digits = ahead.TakeDigits();
    // The whole run of digits must have this length: "123" is no number of two digits.
    if (std::ssize(digits) != digitCount) {
        return std::nullopt;
    }
    *this = ahead;
    return ParseInt(digits);
}

std::int64_t TextScanner::TakeFraction(std::int64_t unit) {
    TextScanner ahead = *this;
    const std::string_view digits = ahead.Take(".") ? ahead.TakeDigits() : "";
    if (digits.empty()) {
        return 0;
    }
    *this = ahead;
    std::int64_t share = 0;
    for (const char digit : digits) {
        // Each digit is worth a tenth of the one before: with a unit of 1000, ".25" gives 2 * 100
        // + 5 * 10 = 250. Once the unit has shrunk to 0, further digits add nothing.
        unit /= 10;
        share += (digit - '0') * unit;
    }
    return share;
}
