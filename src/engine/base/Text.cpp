/*
 * Parses, formats, splits, compares and converts UTF-8 text. Work on bytes is done directly where
 * ASCII rules are enough; case mapping, alphabetical order and character boundaries go through
 * ICU, for which the text is turned into UTF-16 and back. That conversion replaces malformed
 * sequences, so functions that make the round trip return valid UTF-8 even for bad input. ICU is
 * given the root locale, which keeps results independent of the machine's language.
 */
#include "engine/base/Text.h"

#include <fmt/core.h>
#include <unicode/brkiter.h>
#include <unicode/coll.h>
#include <unicode/locid.h>
#include <unicode/unistr.h>
#include <unicode/utf8.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <memory>

namespace {

constexpr std::string_view kWhiteSpace = " \t\r\n\v\f";

// Returns a view into the caller's text, so it lives no longer than that text does. Once a first
// visible byte is found, the search for the last one cannot fail.
std::string_view Trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(kWhiteSpace);
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(kWhiteSpace) - first + 1);
}

template <typename Number>
std::optional<Number> ParseNumber(std::string_view text) {
    text = Trimmed(text);
    // from_chars accepts a '-' but no '+', so one plus is removed here. In "+-5" it is left in
    // place, which makes the parse fail instead of giving -5.
    if (text.starts_with('+') && !text.starts_with("+-")) {
        text.remove_prefix(1);
    }
    if (text.empty()) {
        return std::nullopt;
    }
    Number number{};
    const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
    // An overflow sets the error, and "12a" stops before the end. The last test is for
    // floating-point types, since from_chars also reads "inf" and "nan".
    if (error != std::errc() || end != text.end() || !std::isfinite(number)) {
        return std::nullopt;
    }
    return number;
}

// Negating in unsigned arithmetic also works for the lowest int64, whose magnitude of 2^63 does
// not fit in the signed type.
std::uint64_t Magnitude(std::int64_t value) {
    const auto bits = static_cast<std::uint64_t>(value);
    return value < 0 ? 0 - bits : bits;
}

bool IsAscii(std::string_view text) {
    // With no early exit, the loop is vectorised.
    unsigned char allBits = 0;
    for (const char byte : text) {
        allBits |= static_cast<unsigned char>(byte);
    }
    // A byte outside ASCII has its top bit set, and the combined bits keep it.
    return allBits < 0x80;
}

bool IsValidUtf8(std::string_view bytes) {
    if (IsAscii(bytes)) {
        return true;
    }
    const auto* const units = reinterpret_cast<const uint8_t*>(bytes.data());
    const auto length = static_cast<int32_t>(bytes.size());
    for (int32_t index = 0; index < length;) {
        UChar32 codePoint = 0;
        // Moves index past the sequence it reads, and sets a negative code point when that
        // sequence is malformed.
        U8_NEXT(units, index, length, codePoint);
        if (codePoint < 0) {
            return false;
        }
    }
    return true;
}

icu::UnicodeString ToUnicode(std::string_view text) {
    return icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), static_cast<int32_t>(text.size())));
}

std::string FromUnicode(const icu::UnicodeString& text) {
    std::string bytes;
    text.toUTF8String(bytes);
    return bytes;
}

/// Where each character that a reader sees starts, and the end: a letter with its accents, an emoji with its
/// joiners, selectors and tags, a flag.
std::vector<int32_t> CharacterEdges(const icu::UnicodeString& units) {
    // With the leading 0 there is one edge more than there are characters: empty text has the
    // single edge 0. TruncateUtf16 and CountCharacters both rely on this.
    std::vector<int32_t> edges{0};
    UErrorCode status = U_ZERO_ERROR;
    const std::unique_ptr<icu::BreakIterator> clusters(
        icu::BreakIterator::createCharacterInstance(icu::Locale::getRoot(), status));
    if (U_FAILURE(status)) {
        // Without the break rules, by code points: never within one at least.
        for (int32_t index = 0; index < units.length();) {
            index = units.moveIndex32(index, 1);
            edges.push_back(index);
        }
        return edges;
    }
    clusters->setText(units);
    for (int32_t edge = clusters->next(); edge != icu::BreakIterator::DONE; edge = clusters->next()) {
        edges.push_back(edge);
    }
    return edges;
}

bool IsUnreservedInUrl(char character) {
    return (character >= 'a' && character <= 'z') || (character >= 'A' && character <= 'Z') ||
           (character >= '0' && character <= '9') || std::string_view("-._~").find(character) != std::string_view::npos;
}

}  // namespace

std::optional<int> ParseInt(std::string_view text) {
    return ParseNumber<int>(text);
}

std::optional<std::int64_t> ParseInt64(std::string_view text) {
    return ParseNumber<std::int64_t>(text);
}

std::optional<std::uint64_t> ParseUInt64(std::string_view text) {
    return ParseNumber<std::uint64_t>(text);
}

std::optional<float> ParseFloat(std::string_view text) {
    return ParseNumber<float>(text);
}

std::optional<double> ParseDouble(std::string_view text) {
    return ParseNumber<double>(text);
}

std::optional<bool> ParseBool(std::string_view text) {
    if (EqualsIgnoreCase(Trimmed(text), "true")) {
        return true;
    }
    return EqualsIgnoreCase(Trimmed(text), "false") ? std::optional(false) : std::nullopt;
}

std::string FormatFloat(float value) {
    return fmt::format("{}", value);
}

std::string FormatDouble(double value) {
    return fmt::format("{}", value);
}

std::string ZeroPadded(std::int64_t value, int digits) {
    // The sign is written apart from the digits, so it does not use up any of the width. A width
    // below 1 counts as 1: (7, 0) gives "7".
    return fmt::format("{}{:0{}}", value < 0 ? "-" : "", Magnitude(value), std::max(digits, 1));
}

std::string WithThousands(std::int64_t value, std::string_view separator) {
    constexpr int kGroup = 3;
    std::string digits = std::to_string(Magnitude(value));
    // Works from the right, so an insertion never shifts a position still to come. For 1234567 the
    // separators go in at 4 and then at 1; for 123 the position starts at 0 and nothing is
    // inserted.
    for (int position = static_cast<int>(digits.size()) - kGroup; position > 0; position -= kGroup) {
        digits.insert(position, separator);
    }
    return value < 0 ? "-" + digits : digits;
}

std::vector<std::string> Split(std::string_view text, char separator) {
    return Split(text, std::string_view(&separator, 1));
}

std::vector<std::string> Split(std::string_view text, std::string_view separator) {
    std::vector<std::string> pieces;
    // An empty separator would match at the front forever, so it skips the loop and the whole text
    // becomes the one piece. Otherwise "a,,b" gives "a", "" and "b".
    while (!separator.empty()) {
        const std::size_t end = text.find(separator);
        if (end == std::string_view::npos) {
            break;
        }
        pieces.emplace_back(text.substr(0, end));
        text.remove_prefix(end + separator.size());
    }
    pieces.emplace_back(text);
    return pieces;
}

std::vector<std::string> SplitWords(std::string_view text, std::string_view separators) {
    std::vector<std::string> words;
    std::size_t start = text.find_first_not_of(separators);
    while (start != std::string_view::npos) {
        const std::size_t end = text.find_first_of(separators, start);
        // For the last word end is npos; substr then stops at the end of the text, and the next
        // search finds nothing, which ends the loop.
        words.emplace_back(text.substr(start, end - start));
        start = text.find_first_not_of(separators, end);
    }
    return words;
}

std::string Join(const std::vector<std::string>& pieces, std::string_view separator) {
    std::string joined;
    for (const std::string& piece : pieces) {
        // Compares addresses, not contents, so a later piece equal to the first still gets its
        // separator.
        if (&piece != pieces.data()) {
            joined += separator;
        }
        joined += piece;
    }
    return joined;
}

std::string Trim(std::string_view text) {
    return std::string(Trimmed(text));
}

bool IsBlank(std::string_view text) {
    return Trimmed(text).empty();
}

bool Contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    // Matches are found from left to right without overlap, and the inserted text is not searched
    // again: replacing "aa" by "b" in "aaa" gives "ba". An empty `from` leaves the text unchanged.
    return Join(Split(text, from), to);
}

std::string ToLower(std::string_view text) {
    return FromUnicode(ToUnicode(text).toLower(icu::Locale::getRoot()));
}

std::string ToUpper(std::string_view text) {
    // The result can be longer than the text, as "ß" becomes "SS".
    return FromUnicode(ToUnicode(text).toUpper(icu::Locale::getRoot()));
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a == b) {
        return true;
    }
    // Plain letters fold among themselves alone, so only other text needs the full rules.
    const auto isPlain = [](std::string_view text) {
        return std::ranges::all_of(text, [](char c) { return static_cast<unsigned char>(c) < 0x80; });
    };
    if (isPlain(a) && isPlain(b)) {
        const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
        return std::ranges::equal(a, b, [&](char x, char y) { return lower(x) == lower(y); });
    }
    // Full case folding can match texts of different lengths, such as "straße" and "STRASSE".
    return ToUnicode(a).caseCompare(ToUnicode(b), U_FOLD_CASE_DEFAULT) == 0;
}

int CompareAlphabetically(std::string_view a, std::string_view b) {
    UErrorCode status = U_ZERO_ERROR;
    // Built on the first call and kept for all later ones, as building a collator is costly.
    // Without one, the order falls back to that of the bytes.
    static const std::unique_ptr<const icu::Collator> collator(
        icu::Collator::createInstance(icu::Locale::getRoot(), status));
    return collator ? collator->compare(ToUnicode(a), ToUnicode(b), status) : a.compare(b);
}

std::string ToValidUtf8(std::string_view bytes) {
    // Game data and records are nearly always valid already, and a copy costs far less than the round trip.
    return IsValidUtf8(bytes) ? std::string(bytes) : FromUnicode(ToUnicode(bytes));
}

std::u32string DecodeUtf8(std::string_view text) {
    const icu::UnicodeString units = ToUnicode(text);
    std::u32string codePoints;
    // Steps by whole code points, so a surrogate pair gives one element and not two.
    for (int32_t index = 0; index < units.length(); index = units.moveIndex32(index, 1)) {
        codePoints += static_cast<char32_t>(units.char32At(index));
    }
    return codePoints;
}

std::u16string ToUtf16(std::string_view text) {
    const icu::UnicodeString units = ToUnicode(text);
    return {units.getBuffer(), static_cast<std::size_t>(units.length())};
}

std::string EncodeUtf8(std::u32string_view codePoints) {
    const std::vector<UChar32> values(codePoints.begin(), codePoints.end());
    return FromUnicode(icu::UnicodeString::fromUTF32(values.data(), static_cast<int32_t>(values.size())));
}

std::string FromUtf16(std::u16string_view units) {
    return FromUnicode(icu::UnicodeString(units.data(), static_cast<int32_t>(units.size())));
}

int Utf16Length(std::string_view text) {
    return ToUnicode(text).length();
}

std::string TruncateUtf16(std::string_view text, int maxUnits) {
    icu::UnicodeString units = ToUnicode(text);
    if (units.length() > maxUnits) {
        // The cut falls between the characters a reader sees, never between a letter and its accent or within a
        // joined emoji.
        const int limit = std::max(maxUnits, 0);
        // Ends at the last edge within the limit. An "a" followed by "e" with a combining accent
        // has the edges 0, 1 and 3, so a limit of 2 cuts at 1 and leaves "a". If even the first
        // character is too long, the result is empty, as it is for a negative limit.
        int32_t cut = 0;
        for (const int32_t edge : CharacterEdges(units)) {
            if (edge > limit) {
                break;
            }
            cut = edge;
        }
        units.truncate(cut);
    }
    return FromUnicode(units);
}

int CountCharacters(std::string_view text) {
    return static_cast<int>(CharacterEdges(ToUnicode(text)).size()) - 1;
}

std::string UrlEncode(std::string_view text) {
    std::string encoded;
    // Works byte by byte, so a character outside ASCII becomes several escapes: "é" gives
    // "%C3%A9". A space becomes "%20", not '+'.
    for (const char byte : text) {
        if (IsUnreservedInUrl(byte)) {
            encoded += byte;
        } else {
            encoded += fmt::format("%{:02X}", static_cast<unsigned char>(byte));
        }
    }
    return encoded;
}

std::string UrlDecode(std::string_view text) {
    constexpr std::size_t kEscapeLength = 3;
    std::string decoded;
    while (!text.empty()) {
        unsigned char byte = 0;
        const bool mayBeEscape = text.front() == '%' && text.size() >= kEscapeLength;
        // Both characters after the '%' must be hex digits, which holds only if the parse stops
        // right behind them. "%41" gives 'A', while "%4G" stops early, so its '%' is kept as it
        // stands and reading goes on with the '4'.
        if (mayBeEscape &&
            std::from_chars(&text[1], text.data() + kEscapeLength, byte, 16).ptr == text.data() + kEscapeLength) {
            decoded += static_cast<char>(byte);
            text.remove_prefix(kEscapeLength);
        } else {
            decoded += text.front() == '+' ? ' ' : text.front();
            text.remove_prefix(1);
        }
    }
    return decoded;
}
