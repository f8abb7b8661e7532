#include "engine/text/TypedText.h"

#include "engine/base/Text.h"

#include <unicode/brkiter.h>
#include <unicode/locid.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <iterator>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

constexpr char32_t kLastOfBasicPlane = 0xFFFF;
constexpr char32_t kEmojiStyle = 0xFE0F;

bool Has(char32_t character, UProperty property) {
    return u_hasBinaryProperty(static_cast<UChar32>(character), property) != 0;
}

bool IsInvisible(char32_t character) {
    const auto category = u_charType(static_cast<UChar32>(character));
    return Has(character, UCHAR_WHITE_SPACE) || Has(character, UCHAR_DEFAULT_IGNORABLE_CODE_POINT) ||
           Has(character, UCHAR_VARIATION_SELECTOR) || category == U_CONTROL_CHAR || category == U_FORMAT_CHAR;
}

/// Whether the units [start, end) hold a character that shows: a selector, joiner or tag shows nothing alone, but is
/// part of what its letter or emoji shows.
bool ShowsSomething(const icu::UnicodeString& units, int32_t start, int32_t end) {
    for (int32_t index = start; index < end; index = units.moveIndex32(index, 1)) {
        if (!IsInvisible(static_cast<char32_t>(units.char32At(index)))) {
            return true;
        }
    }
    return false;
}

/// A pictograph drawn as an emoji: one that is shown so by default, one asked for in emoji style, and the
/// pictographs beyond the basic plane, none of which is a letter.
bool IsEmoji(char32_t character, char32_t next) {
    return Has(character, UCHAR_EMOJI_PRESENTATION) || Has(character, UCHAR_EMOJI_MODIFIER) ||
           Has(character, UCHAR_REGIONAL_INDICATOR) ||
           (Has(character, UCHAR_EXTENDED_PICTOGRAPHIC) && (character > kLastOfBasicPlane || next == kEmojiStyle));
}

/// What joins, styles or tags an emoji, and means nothing once the emoji is gone.
bool IsEmojiPart(char32_t character) {
    constexpr char32_t kJoiner = 0x200D;
    constexpr char32_t kTextStyle = 0xFE0E;
    constexpr char32_t kKeycap = 0x20E3;
    constexpr char32_t kFirstTag = 0xE0020;
    constexpr char32_t kLastTag = 0xE007F;
    return character == kJoiner || character == kTextStyle || character == kEmojiStyle || character == kKeycap ||
           (character >= kFirstTag && character <= kLastTag) || Has(character, UCHAR_EMOJI_MODIFIER);
}

/// The length of the keycap emoji at the start, such as "0️⃣": a digit, "#" or "*", its emoji or text style if asked
/// for, and the enclosing keycap; 0 when there is none.
std::size_t KeycapLength(std::u32string_view characters) {
    constexpr char32_t kKeycap = 0x20E3;
    constexpr char32_t kTextStyle = 0xFE0E;
    if (characters.empty() || std::u32string_view(U"0123456789#*").find(characters[0]) == std::u32string_view::npos) {
        return 0;
    }
    const bool isStyled = characters.size() > 1 && (characters[1] == kEmojiStyle || characters[1] == kTextStyle);
    const std::size_t mark = isStyled ? 2 : 1;
    return mark < characters.size() && characters[mark] == kKeycap ? mark + 1 : 0;
}

}  // namespace

std::string RemoveEmoji(std::string_view s) {
    constexpr char32_t kJoiner = 0x200D;
    constexpr char32_t kTextStyle = 0xFE0E;
    const std::u32string characters = DecodeUtf8(s);
    std::vector<bool> isEmoji(characters.size());
    bool followsEmoji = false;
    for (std::size_t i = 0; i < characters.size(); ++i) {
        // A keycap's digit is a letter of its own, so the whole sequence goes, its mark with it.
        if (const std::size_t keycap = KeycapLength(std::u32string_view(characters).substr(i))) {
            std::fill_n(isEmoji.begin() + static_cast<std::ptrdiff_t>(i), keycap, true);
            i += keycap - 1;
            followsEmoji = true;
            continue;
        }
        const char32_t next = i + 1 < characters.size() ? characters[i + 1] : U'\0';
        isEmoji[i] = IsEmoji(characters[i], next) || (followsEmoji && IsEmojiPart(characters[i]));
        followsEmoji = isEmoji[i];
    }
    std::u32string kept;
    for (std::size_t i = 0; i < characters.size(); ++i) {
        const char32_t character = characters[i];
        // A joiner that led into an emoji, and a style selector whose letter is not a pictograph, have nothing
        // left to join or style.
        const bool joinsEmoji = character == kJoiner && i + 1 < characters.size() && isEmoji[i + 1];
        const bool stylesNothing =
            character == kEmojiStyle ||
            (character == kTextStyle && (i == 0 || !Has(characters[i - 1], UCHAR_EXTENDED_PICTOGRAPHIC)));
        if (!isEmoji[i] && !joinsEmoji && !stylesNothing) {
            kept += character;
        }
    }
    return EncodeUtf8(kept);
}

std::string TrimInvisible(std::string_view text) {
    const icu::UnicodeString units =
        icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), static_cast<int32_t>(text.size())));
    std::string kept;
    if (units.isEmpty()) {
        return kept;
    }
    // A text that starts and ends with something visible keeps all of it, and most texts do.
    if (!IsInvisible(static_cast<char32_t>(units.char32At(0))) &&
        !IsInvisible(static_cast<char32_t>(units.char32At(units.length() - 1)))) {
        return units.toUTF8String(kept);
    }
    // The ends go by whole characters as a reader sees them, so that the selector of "❤️", the tags of a flag or the
    // joiner of a half form stay with what they belong to.
    UErrorCode status = U_ZERO_ERROR;
    const std::unique_ptr<icu::BreakIterator> clusters(
        icu::BreakIterator::createCharacterInstance(icu::Locale::getRoot(), status));
    if (U_FAILURE(status)) {
        throw std::runtime_error(std::string("Typed text cannot be broken into characters: ") + u_errorName(status));
    }
    clusters->setText(units);
    int32_t first = -1;
    int32_t last = 0;
    for (int32_t start = clusters->first(), end = clusters->next(); end != icu::BreakIterator::DONE;
         start = end, end = clusters->next()) {
        if (ShowsSomething(units, start, end)) {
            first = first < 0 ? start : first;
            last = end;
        }
    }
    return first < 0 ? kept : units.tempSubStringBetween(first, last).toUTF8String(kept);
}
