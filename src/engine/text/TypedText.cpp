#include "engine/text/TypedText.h"

#include "engine/base/Text.h"

#include <unicode/uchar.h>

#include <algorithm>
#include <iterator>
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

}  // namespace

std::string RemoveEmoji(std::string_view s) {
    constexpr char32_t kJoiner = 0x200D;
    constexpr char32_t kTextStyle = 0xFE0E;
    const std::u32string characters = DecodeUtf8(s);
    std::vector<bool> isEmoji(characters.size());
    bool followsEmoji = false;
    for (std::size_t i = 0; i < characters.size(); ++i) {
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
    const std::u32string characters = DecodeUtf8(text);
    const auto first = std::ranges::find_if_not(characters, IsInvisible);
    const auto last = std::find_if_not(characters.rbegin(), std::make_reverse_iterator(first), IsInvisible).base();
    return EncodeUtf8(std::u32string_view(first, last));
}
