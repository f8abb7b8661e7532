#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/EnumNames.h"

namespace Utils::StringUtils {

/// Counted in UTF-16 units.
int ComputeLevenshteinDistance(std::string_view s, std::string_view t);
/// Drops the emoji, with the joiners, selectors, modifiers and tags that belong to them; letters of every plane stay.
std::string RemoveEmojiCharacters(std::string_view s);
/// A finished name: without emoji and without the invisible characters around it, so that a name with nothing
/// visible in it is empty.
std::string CleanTypedName(std::string_view s);
/// The first character as a capital, as a word written to stand inside a sentence takes when it stands alone.
std::string CapitalizeFirst(std::string_view s);

}  // namespace Utils::StringUtils

namespace PathExtensions {

/// A part that starts at the root replaces what came before. Throws for an empty list.
std::string CombinePaths(const std::vector<std::string>& paths);

}  // namespace PathExtensions

namespace EnumUtils {

/// By the exact name only.
template <NamedEnum E>
std::optional<E> Parse(std::string_view name) {
    return ParseEnum<E>(name);
}

template <NamedEnum E>
E Parse(std::string_view name, E defaultValue) {
    return ParseEnum<E>(name).value_or(defaultValue);
}

}  // namespace EnumUtils

namespace EnumExtension {

/// The text that a function `DisplayText(value)` beside the enumeration gives, or else the member's name.
template <class E>
std::string ToDescription(E value) {
    if constexpr (requires { DisplayText(value); }) {
        return std::string(DisplayText(value));
    } else {
        return EnumName(value);
    }
}

}  // namespace EnumExtension

/// Shortens hexadecimal ids: every 12 digits become 9 characters of base 62.
namespace MongoIdShortener {

bool IsHex(std::string_view text);
/// None for a text that is not hexadecimal. Both throw when the last chunk is incomplete.
std::optional<std::string> Encode(std::string_view text);
std::string Decode(std::string_view text);

std::string FromLongToAlphabetBase(std::int64_t number);
std::int64_t FromAlphabetBaseToLong(std::string_view text);

}  // namespace MongoIdShortener
