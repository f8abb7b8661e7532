/*
 * Turns dotted text into numbers and compares two versions by their first differing part.
 */
#include "game/foundation/settings/Version.h"

#include <algorithm>
#include <stdexcept>

#include "engine/base/Text.h"

Version::Version(std::string_view text) {
    for (const std::string& part : SplitWords(text, ".")) {
        const std::optional<int> number = ParseInt(part);
        if (!number) {
            throw std::invalid_argument("\"" + std::string(text) + "\" is no version");
        }
        components.push_back(*number);
    }
}

// Parts compare as numbers, so 1.10 is above 1.9. Equality does not carry over: 1.2 equals both
// 1.2.5 and 1.2.7, which differ.
int Version::Compare(const Version& x, const Version& y) {
    const auto [left, right] = std::ranges::mismatch(x.components, y.components);
    if (left == x.components.end() || right == y.components.end()) {
        return 0;
    }
    return *left < *right ? -1 : 1;
}
