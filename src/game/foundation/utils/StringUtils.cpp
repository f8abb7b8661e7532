/*
 * Compares and cleans text, joins paths, and converts hexadecimal ids to a shorter form and back.
 * The id code works on chunks of fixed length: Encode turns every 12 hex digits into 9 characters
 * of a 62-letter alphabet, and Decode reverses this.
 */
#include "game/foundation/utils/StringUtils.h"

#include <fmt/core.h>

#include <algorithm>
#include <filesystem>
#include <numeric>
#include <stdexcept>

#include "engine/base/Text.h"
#include "engine/text/TypedText.h"

namespace Utils::StringUtils {

// Keeps a single row of the distance table, where row[i] is the cost of turning the part of s read
// so far into the first i units of t. From "cat" to "cut" the result is 1. Lengths count in UTF-16
// units, so a character outside the basic plane counts as two.
int ComputeLevenshteinDistance(std::string_view s, std::string_view t) {
    const std::u16string to = ToUtf16(t);
    std::vector<int> row(to.size() + 1);
    std::iota(row.begin(), row.end(), 0);
    for (const char16_t unit : ToUtf16(s)) {
        // Holds the value up and to the left, which the row has already overwritten by the time it
        // is needed.
        int diagonal = row[0]++;
        for (std::size_t i = 1; i < row.size(); ++i) {
            const int substitution = diagonal + (unit == to[i - 1] ? 0 : 1);
            diagonal = row[i];
            row[i] = std::min({substitution, row[i] + 1, row[i - 1] + 1});
        }
    }
    return row.back();
}

std::string RemoveEmojiCharacters(std::string_view s) {
    return RemoveEmoji(s);
}

std::string CleanTypedName(std::string_view s) {
    // Emoji go first, because removing one at either end can expose a space that must be trimmed
    // too.
    return TrimInvisible(RemoveEmoji(s));
}

std::string CapitalizeFirst(std::string_view s) {
    // Decoding to whole code points keeps a first letter of several bytes from being cut apart.
    const std::u32string letters = DecodeUtf8(s);
    const std::u32string_view all(letters);
    return all.empty() ? std::string() : ToUpper(EncodeUtf8(all.substr(0, 1))) + EncodeUtf8(all.substr(1));
}

}  // namespace Utils::StringUtils

std::string PathExtensions::CombinePaths(const std::vector<std::string>& paths) {
    // An empty list throws std::out_of_range here.
    std::filesystem::path combined = paths.at(0);
    for (std::size_t i = 1; i < paths.size(); ++i) {
        // An absolute later part replaces everything before it, as std::filesystem defines for
        // this operator.
        combined /= paths[i];
    }
    return combined.string();
}

namespace MongoIdShortener {
namespace {

// A character's position is its digit value, so changing the order would change what existing
// short ids decode to.
constexpr std::string_view kAlphabet = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
constexpr std::size_t kHexChunkLength = 12;
// Twelve hex digits hold 48 bits. Eight characters of base 62 fall just short of that range, and
// nine cover it.
constexpr std::size_t kShortChunkLength = 9;
constexpr int kHexBase = 16;

std::vector<std::string> Chunks(std::string_view text, std::size_t length) {
    if (text.size() % length != 0) {
        throw std::invalid_argument(fmt::format("The length of an id must be a multiple of {}", length));
    }
    std::vector<std::string> chunks;
    for (std::size_t start = 0; start < text.size(); start += length) {
        chunks.emplace_back(text.substr(start, length));
    }
    return chunks;
}

}  // namespace

bool IsHex(std::string_view text) {
    return text.find_first_not_of("0123456789ABCDEFabcdef") == std::string_view::npos;
}

// Text that is not hexadecimal gives nullopt, but hexadecimal text of the wrong length throws.
// Empty text passes both checks and gives an empty id.
std::optional<std::string> Encode(std::string_view text) {
    if (!IsHex(text)) {
        return std::nullopt;
    }
    std::string encoded;
    for (const std::string& chunk : Chunks(text, kHexChunkLength)) {
        const std::string digits = FromLongToAlphabetBase(std::stoll(chunk, nullptr, kHexBase));
        // Padding keeps each chunk at nine characters, so Decode can tell where it ends:
        // "00000000003e" is 62, which becomes "10" and then "000000010".
        encoded += fmt::format("{:0>{}}", digits, kShortChunkLength);
    }
    return encoded;
}

std::string Decode(std::string_view text) {
    std::string decoded;
    for (const std::string& chunk : Chunks(text, kShortChunkLength)) {
        // Leading zeros are restored to twelve digits. The letters come out in lower case,
        // whatever case was encoded.
        decoded += fmt::format("{:0{}x}", static_cast<std::uint64_t>(FromAlphabetBaseToLong(chunk)), kHexChunkLength);
    }
    return decoded;
}

std::string FromLongToAlphabetBase(std::int64_t number) {
    std::string digits;
    // Remainders arrive lowest digit first, so each goes in front. A negative number is treated as
    // its unsigned 64-bit value.
    for (auto left = static_cast<std::uint64_t>(number); left > 0; left /= kAlphabet.size()) {
        digits.insert(digits.begin(), kAlphabet[left % kAlphabet.size()]);
    }
    return digits.empty() ? "0" : digits;
}

std::int64_t FromAlphabetBaseToLong(std::string_view text) {
    std::uint64_t number = 0;
    for (const char digit : text) {
        // A character outside the alphabet counts as -1, which is what "not found" wraps to.
        number = number * kAlphabet.size() + kAlphabet.find(digit);
    }
    return static_cast<std::int64_t>(number);
}

}  // namespace MongoIdShortener
