#include "engine/text/TextLayout.h"

#include "engine/base/PerRun.h"
#include "engine/base/Text.h"
#include "engine/text/Font.h"
#include "engine/text/Typeface.h"

#include <unicode/ubidi.h>
#include <unicode/ubrk.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>
#include <unicode/uscript.h>
#include <unicode/ushape.h>
#include <unicode/utext.h>

#include <algorithm>
#include <array>
#include <iterator>
#include <limits>
#include <memory>
#include <numeric>
#include <span>
#include <stdexcept>
#include <string_view>
#include <utility>

namespace {

// In font sizes.
constexpr float kEmojiSize = 1.15f;
constexpr float kEmojiAdvance = 1.25f;
constexpr float kEmojiMiddle = 0.35f;
constexpr float kSlack = 0.01f;

constexpr float kUnlimited = std::numeric_limits<float>::max();
constexpr char32_t kEllipsis = 0x2026;
/// Where a long word may be broken, with a hyphen shown at the end of its line.
constexpr char32_t kSoftHyphen = 0x00AD;
constexpr char32_t kEmojiSelector = 0xFE0F;
constexpr char32_t kFirstNonAscii = 0x80;
/// Stands for an emoji or a line break where the letters go to the algorithms of the script.
constexpr char32_t kObject = 0xFFFC;
constexpr char32_t kLastOfBasicPlane = 0xFFFF;

/// Finds one kind of boundary in UTF-8 text.
class BoundaryFinder {
public:
    explicit BoundaryFinder(UBreakIteratorType type) {
        UErrorCode status = U_ZERO_ERROR;
        iterator.reset(ubrk_open(type, "", nullptr, 0, &status));
        if (U_FAILURE(status)) {
            throw std::runtime_error(std::string("Text cannot be broken into lines: ") + u_errorName(status));
        }
    }

    std::vector<std::size_t> In(std::string_view text) const {
        UErrorCode status = U_ZERO_ERROR;
        UText source = UTEXT_INITIALIZER;
        utext_openUTF8(&source, text.data(), static_cast<std::int64_t>(text.size()), &status);
        ubrk_setUText(iterator.get(), &source, &status);
        std::vector<std::size_t> offsets;
        for (int offset = ubrk_first(iterator.get()); offset != UBRK_DONE; offset = ubrk_next(iterator.get())) {
            offsets.push_back(static_cast<std::size_t>(offset));
        }
        utext_close(&source);
        return offsets;
    }

private:
    std::unique_ptr<UBreakIterator, void (*)(UBreakIterator*)> iterator{nullptr, ubrk_close};
};

struct BoundaryFinders {
    BoundaryFinder characters{UBRK_CHARACTER};
    BoundaryFinder lines{UBRK_LINE};
};

/// A text without its mark-up, and for each of its bytes what the mark-up said and where the byte came from.
struct PlainText {
    std::string text;
    std::vector<std::optional<Color>> colors;
    std::vector<std::size_t> offsets;
};

constexpr std::string_view kEscapedBracket = "\\[";

/// Applies the tag at the start of the text and returns its length; 0 when there is none.
std::size_t ReadTag(std::string_view text, std::vector<Color>& colors) {
    constexpr std::string_view kClosingTag = "[-]";
    constexpr std::size_t kLongestTag = std::string_view("[RRGGBBAA]").size();
    if (text.starts_with(kClosingTag)) {
        if (!colors.empty()) {
            colors.pop_back();
        }
        return kClosingTag.size();
    }
    const std::size_t end = text.starts_with('[') ? text.substr(0, kLongestTag).find(']') : std::string_view::npos;
    if (end == std::string_view::npos) {
        return 0;
    }
    const std::optional<Color> color = Color::FromHex(text.substr(1, end - 1));
    if (!color) {
        return 0;
    }
    colors.push_back(*color);
    return end + 1;
}

PlainText ReadMarkup(std::string_view text, bool markup) {
    PlainText plain;
    std::vector<Color> colors;
    for (std::size_t offset = 0; offset < text.size();) {
        // An escaped bracket is a letter, and so is what follows it.
        if (markup && text.substr(offset).starts_with(kEscapedBracket)) {
            ++offset;
            plain.text += text[offset];
            plain.colors.push_back(colors.empty() ? std::nullopt : std::optional(colors.back()));
            plain.offsets.push_back(offset++);
            continue;
        }
        if (const std::size_t tagLength = markup ? ReadTag(text.substr(offset), colors) : 0) {
            offset += tagLength;
            continue;
        }
        plain.text += text[offset];
        plain.colors.push_back(colors.empty() ? std::nullopt : std::optional(colors.back()));
        plain.offsets.push_back(offset++);
    }
    return plain;
}

bool ShowsAsEmoji(const std::u32string& character) {
    const char32_t first = character.front();
    const bool asksForIt = character.find(kEmojiSelector) != std::u32string::npos ||
                           u_hasBinaryProperty(static_cast<UChar32>(first), UCHAR_EMOJI_PRESENTATION) ||
                           (first > 0xFFFF && u_hasBinaryProperty(static_cast<UChar32>(first), UCHAR_EMOJI));
    return asksForIt && Typeface::Emoji().Has(first);
}

/// A glyph before it has a place. Its advance is in font sizes.
struct Item {
    bool IsSpace() const { return glyph.letter == ' '; }

    PlacedGlyph glyph;
    /// The first glyph of a character as a reader sees it: a line is broken or cut short only before one, so that a
    /// letter keeps its accents and a flag or a family of emoji is never halved.
    bool startsCharacter = false;
    bool mayStartLine = false;
    bool isLineBreak = false;
    /// A zero-width joiner or non-joiner, kept only where its letters are shaped.
    bool isJoiner = false;
    /// A soft hyphen takes no room inside a line, and shows as a hyphen of this advance where a line ends on it.
    std::optional<float> hyphen;
};

bool IsJoiner(char32_t letter) {
    constexpr char32_t kNonJoiner = 0x200C;
    constexpr char32_t kJoiner = 0x200D;
    return letter == kNonJoiner || letter == kJoiner;
}

Item LetterItem(char32_t letter, const Font& font) {
    Item item;
    item.isLineBreak = letter == '\n';
    if (item.isLineBreak) {
        return item;
    }
    item.glyph.letter = letter == '\t' ? ' ' : letter;
    item.glyph.face = &font.FaceFor(item.glyph.letter);
    item.glyph.advance = item.glyph.face->Advance(item.glyph.letter);
    return item;
}

void AppendCharacter(std::string_view character, const Font& font, std::vector<Item>& items) {
    const std::u32string letters = DecodeUtf8(character);
    if (ShowsAsEmoji(letters)) {
        items.emplace_back().glyph.emoji = character;
        items.back().glyph.advance = kEmojiAdvance;
        return;
    }
    // A letter and its marks come from one font where one has them all, so that the marks can stand on the letter.
    Typeface* face = letters.size() > 1 ? &font.FaceFor(letters) : nullptr;
    for (const char32_t letter : letters) {
        if (letter == kSoftHyphen) {
            Item& item = items.emplace_back(LetterItem('-', font));
            item.hyphen = std::exchange(item.glyph.advance, 0.0f);
            continue;
        }
        const auto code = static_cast<UChar32>(letter);
        const bool isInvisible = u_iscntrl(code) || u_hasBinaryProperty(code, UCHAR_DEFAULT_IGNORABLE_CODE_POINT);
        if (IsJoiner(letter) && face) {
            // It chooses the forms of its neighbours where the font shapes them, and is dropped elsewhere.
            Item& joiner = items.emplace_back();
            joiner.glyph.face = face;
            joiner.glyph.letter = letter;
            joiner.isJoiner = true;
            continue;
        }
        if (isInvisible && letter != '\n' && letter != '\t') {
            continue;
        }
        Item item = LetterItem(letter, font);
        if (face && face->Has(item.glyph.letter)) {
            item.glyph.face = face;
            item.glyph.advance = face->Advance(item.glyph.letter);
        }
        if (item.glyph.face && !items.empty() && !items.back().hyphen && !items.back().isJoiner &&
            items.back().glyph.face == item.glyph.face) {
            items.back().glyph.advance += item.glyph.face->Kerning(items.back().glyph.letter, item.glyph.letter);
        }
        items.push_back(item);
    }
}

std::vector<Item> ReadItems(std::string_view text, const Font& font, bool markup) {
    const PlainText plain = ReadMarkup(text, markup);
    const std::vector<std::size_t> characters = CharacterBoundaries(plain.text);
    const std::vector<std::size_t> lineStarts = PerRun<BoundaryFinders>().lines.In(plain.text);
    std::vector<Item> items;
    for (std::size_t i = 0; i + 1 < characters.size(); ++i) {
        const std::size_t start = characters[i];
        const std::size_t firstNew = items.size();
        AppendCharacter(std::string_view(plain.text).substr(start, characters[i + 1] - start), font, items);
        for (std::size_t added = firstNew; added < items.size(); ++added) {
            items[added].glyph.color = plain.colors[start];
            items[added].glyph.offset = plain.offsets[start];
            items[added].startsCharacter = added == firstNew;
            items[added].mayStartLine = added == firstNew && std::ranges::binary_search(lineStarts, start);
        }
    }
    return items;
}

/// A letter of a number as a text writes one: its digits, and the signs around and within them.
bool IsOfANumber(char32_t letter) {
    return (letter >= '0' && letter <= '9') ||
           std::u32string_view(U".,%+-\u2212\u00D7:!)").find(letter) != std::u32string_view::npos;
}

/// A number that ends a paragraph after its words, as the level in "Unlocks at level 4", goes to a new line with the
/// word before it rather than stand alone there.
void KeepEndingNumbersWithTheirWords(std::vector<Item>& items) {
    std::size_t paragraph = 0;
    for (std::size_t end = 0; end <= items.size(); ++end) {
        if (end < items.size() && !items[end].isLineBreak) {
            continue;
        }
        std::size_t last = end;
        while (last > paragraph && items[last - 1].IsSpace()) {
            --last;
        }
        std::size_t first = last;
        while (first > paragraph && !items[first - 1].IsSpace()) {
            --first;
        }
        const std::span<const Item> word(items.data() + first, last - first);
        const auto isDigit = [](const Item& item) { return item.glyph.letter >= '0' && item.glyph.letter <= '9'; };
        if (first > paragraph && std::ranges::any_of(word, isDigit) &&
            std::ranges::all_of(word, [](const Item& item) { return IsOfANumber(item.glyph.letter); })) {
            items[first].mayStartLine = false;
        }
        paragraph = end + 1;
    }
}

bool IsRightToLeft(const Item& item) {
    const UCharDirection direction = u_charDirection(static_cast<UChar32>(item.glyph.letter));
    return direction == U_RIGHT_TO_LEFT || direction == U_RIGHT_TO_LEFT_ARABIC;
}

/// Letters that take their forms and places from their neighbours: those of scripts such as Thai, the Indic ones,
/// Khmer and Myanmar, and marks on a letter.
bool NeedsShaping(const Item& item) {
    constexpr std::array kShapedScripts{USCRIPT_THAI,     USCRIPT_LAO,      USCRIPT_KHMER,   USCRIPT_MYANMAR,
                                        USCRIPT_TIBETAN,  USCRIPT_SINHALA,  USCRIPT_BENGALI, USCRIPT_DEVANAGARI,
                                        USCRIPT_GUJARATI, USCRIPT_GURMUKHI, USCRIPT_KANNADA, USCRIPT_MALAYALAM,
                                        USCRIPT_ORIYA,    USCRIPT_TAMIL,    USCRIPT_TELUGU};
    const auto code = static_cast<UChar32>(item.glyph.letter);
    const int category = u_charType(code);
    if (category == U_NON_SPACING_MARK || category == U_COMBINING_SPACING_MARK || category == U_ENCLOSING_MARK) {
        return true;
    }
    UErrorCode status = U_ZERO_ERROR;
    const UScriptCode script = uscript_getScript(code, &status);
    return U_SUCCESS(status) && std::ranges::find(kShapedScripts, script) != kShapedScripts.end();
}

/// Whether an item can be shaped with the one before it: a letter of the same font, with no emoji, line break or
/// soft hyphen between.
bool ShapesWith(const Item& item, const Item& before) {
    return item.glyph.face && item.glyph.face == before.glyph.face && !item.isLineBreak && !item.hyphen &&
           !before.hyphen;
}

/// The items of a run as the font shapes them, each glyph keeping the colour, the place in the text and the chance
/// to start a line of the first letter that it shows.
std::vector<Item> ShapedRun(std::span<const Item> run) {
    std::u32string letters;
    for (const Item& item : run) {
        letters += item.glyph.letter;
    }
    Typeface& face = *run.front().glyph.face;
    std::vector<Item> shaped;
    std::optional<std::size_t> lastLetter;
    for (const ShapedGlyph& glyph : face.Shape(letters)) {
        const std::size_t letter = std::min(glyph.letter, run.size() - 1);
        Item& item = shaped.emplace_back(run[letter]);
        item.startsCharacter = run[letter].startsCharacter && lastLetter != letter;
        item.mayStartLine = run[letter].mayStartLine && lastLetter != letter;
        item.isJoiner = false;
        item.glyph.fontGlyph = glyph.glyph;
        item.glyph.advance = glyph.advance;
        item.glyph.shift = glyph.shift;
        lastLetter = letter;
    }
    return shaped;
}

/// Shapes each run of letters of one font that needs it, and drops the joiners that no shaping took.
void ShapeLetters(std::vector<Item>& items) {
    std::vector<Item> shaped;
    shaped.reserve(items.size());
    for (std::size_t begin = 0; begin < items.size();) {
        std::size_t end = begin + 1;
        while (end < items.size() && ShapesWith(items[end], items[end - 1])) {
            ++end;
        }
        const std::span<const Item> run(items.data() + begin, end - begin);
        // Right to left, the letters' order is the bidirectional algorithm's, which Arabic's joining keeps.
        if (run.front().glyph.face && std::ranges::any_of(run, NeedsShaping) &&
            std::ranges::none_of(run, IsRightToLeft)) {
            std::ranges::move(ShapedRun(run), std::back_inserter(shaped));
        } else {
            std::ranges::copy_if(run, std::back_inserter(shaped), [](const Item& item) { return !item.isJoiner; });
        }
        begin = end;
    }
    items = std::move(shaped);
}

bool IsArabic(char32_t letter) {
    const UBlockCode block = ublock_getCode(static_cast<UChar32>(letter));
    return block == UBLOCK_ARABIC || block == UBLOCK_ARABIC_SUPPLEMENT || block == UBLOCK_ARABIC_EXTENDED_A;
}

/// Arabic letters take the forms that join them to their neighbours. Where two letters become one, the second stays
/// as a space of no width, so that every item keeps its place in the text.
void JoinArabicLetters(std::vector<Item>& items, const Font& font) {
    if (std::ranges::none_of(items, [](const Item& item) { return IsArabic(item.glyph.letter); })) {
        return;
    }
    std::u16string letters;
    for (const Item& item : items) {
        const char32_t letter = item.glyph.letter;
        letters += static_cast<char16_t>(letter == 0 || letter > kLastOfBasicPlane ? kObject : letter);
    }
    std::u16string joined(letters.size(), u'\0');
    UErrorCode status = U_ZERO_ERROR;
    const auto length = static_cast<int32_t>(letters.size());
    u_shapeArabic(letters.data(), length, joined.data(), length,
                  U_SHAPE_LETTERS_SHAPE | U_SHAPE_LENGTH_FIXED_SPACES_NEAR | U_SHAPE_TEXT_DIRECTION_LOGICAL, &status);
    if (U_FAILURE(status)) {
        return;
    }
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (joined[i] == letters[i]) {
            continue;
        }
        PlacedGlyph& glyph = items[i].glyph;
        glyph.letter = joined[i];
        glyph.face = &font.FaceFor(glyph.letter);
        glyph.advance = joined[i] == u' ' ? 0 : glyph.face->Advance(glyph.letter);
    }
}

struct Line {
    std::size_t begin = 0;
    std::size_t end = 0;
    bool splitsWord = false;
};

/// Whether the line ends where a word is broken at a soft hyphen, which then shows.
bool EndsInHyphen(const std::vector<Item>& items, Line line) {
    return line.end > line.begin && line.end < items.size() && items[line.end - 1].hyphen;
}

/// Spaces at the end do not count; a hyphen that the line ends in does.
float WidthOf(const std::vector<Item>& items, Line line) {
    while (line.end > line.begin && items[line.end - 1].IsSpace()) {
        --line.end;
    }
    float width = EndsInHyphen(items, line) ? *items[line.end - 1].hyphen : 0;
    for (std::size_t i = line.begin; i < line.end; ++i) {
        width += items[i].glyph.advance;
    }
    return width;
}

/// Where a line that breaks within a word ends: before the character of the item that overflows it. A character too
/// wide for a line of its own stays whole on it all the same.
std::size_t CharacterEdgeBefore(const std::vector<Item>& items, std::size_t begin, std::size_t overflowing) {
    std::size_t edge = overflowing;
    while (edge > begin && !items[edge].startsCharacter) {
        --edge;
    }
    if (edge > begin) {
        return edge;
    }
    edge = overflowing;
    while (edge < items.size() && !items[edge].startsCharacter && !items[edge].isLineBreak) {
        ++edge;
    }
    return edge;
}

Line NextLine(const std::vector<Item>& items, std::size_t begin, float room) {
    float width = 0;
    std::size_t lastWordStart = begin;
    std::size_t end = begin;
    for (; end < items.size() && !items[end].isLineBreak; ++end) {
        // A word broken at a soft hyphen leaves room on its line for the hyphen.
        const bool hyphenFits =
            end == begin || !items[end - 1].hyphen || width + *items[end - 1].hyphen <= room + kSlack;
        lastWordStart = items[end].mayStartLine && hyphenFits ? end : lastWordStart;
        width += items[end].glyph.advance;
        if (width > room + kSlack && end > begin && !items[end].IsSpace()) {
            return lastWordStart > begin ? Line{begin, lastWordStart, false}
                                         : Line{begin, CharacterEdgeBefore(items, begin, end), true};
        }
    }
    return {begin, end, false};
}

std::vector<Line> Wrap(const std::vector<Item>& items, float room) {
    std::vector<Line> lines{NextLine(items, 0, room)};
    while (lines.back().end < items.size()) {
        const std::size_t end = lines.back().end;
        lines.push_back(NextLine(items, items[end].isLineBreak ? end + 1 : end, room));
    }
    return lines;
}

float RoomAcross(const TextFormat& format, float fontSize) {
    return format.room.x > 0 ? format.room.x / fontSize : kUnlimited;
}

std::size_t LinesAllowed(const TextFormat& format, float fontSize) {
    int allowed = format.maxLines > 0 ? format.maxLines : std::numeric_limits<int>::max();
    if (format.room.y > 0) {
        allowed = std::min(allowed, FloorToInt(format.room.y / (fontSize * TextLayout::kLineHeight) + kSlack));
    }
    return static_cast<std::size_t>(allowed);
}

bool FitsWell(const std::vector<Item>& items, const TextFormat& format, float fontSize) {
    const float room = RoomAcross(format, fontSize);
    const std::vector<Line> lines = Wrap(items, room);
    return lines.size() <= LinesAllowed(format, fontSize) && std::ranges::none_of(lines, [&](const Line& line) {
               return line.splitsWord || WidthOf(items, line) > room + kSlack;
           });
}

/// Drops everything after the line, and as much of its end as makes room for an ellipsis.
void EndWithEllipsis(std::vector<Item>& items, Line& line, float room, const Font& font) {
    Item ellipsis = LetterItem(kEllipsis, font);
    line.end = line.begin;
    for (float width = ellipsis.glyph.advance; line.end < items.size() && !items[line.end].isLineBreak; ++line.end) {
        width += items[line.end].glyph.advance;
        if (width > room) {
            break;
        }
    }
    while (line.end > line.begin && line.end < items.size() && !items[line.end].startsCharacter) {
        --line.end;
    }
    while (line.end > line.begin && items[line.end - 1].IsSpace()) {
        --line.end;
    }
    ellipsis.glyph.offset = items[std::min(line.end, items.size() - 1)].glyph.offset;
    items.resize(line.end++);
    items.push_back(ellipsis);
}

/// The embedding level of each item by the bidirectional algorithm, each paragraph taking the direction of its first
/// strong letter. Empty when no letter is written right to left.
std::vector<UBiDiLevel> DirectionLevels(const std::vector<Item>& items) {
    const bool hasRightToLeft = std::ranges::any_of(items, [](const Item& item) {
        const UCharDirection direction = u_charDirection(static_cast<UChar32>(item.glyph.letter));
        return direction == U_RIGHT_TO_LEFT || direction == U_RIGHT_TO_LEFT_ARABIC;
    });
    if (!hasRightToLeft) {
        return {};
    }
    icu::UnicodeString letters;
    std::vector<int32_t> starts;
    for (const Item& item : items) {
        starts.push_back(letters.length());
        letters.append(static_cast<UChar32>(item.isLineBreak    ? U'\n'
                                            : item.glyph.letter ? item.glyph.letter
                                                                : kObject));
    }
    std::unique_ptr<UBiDi, void (*)(UBiDi*)> bidi(ubidi_open(), ubidi_close);
    UErrorCode status = U_ZERO_ERROR;
    ubidi_setPara(bidi.get(), letters.getBuffer(), letters.length(), UBIDI_DEFAULT_LTR, nullptr, &status);
    const UBiDiLevel* unitLevels = U_SUCCESS(status) ? ubidi_getLevels(bidi.get(), &status) : nullptr;
    if (!unitLevels || U_FAILURE(status)) {
        return {};
    }
    std::vector<UBiDiLevel> levels;
    for (const int32_t start : starts) {
        levels.push_back(unitLevels[start]);
    }
    return levels;
}

/// The items of the line from left to right, spaces at its end last. A letter set right to left takes its mirror
/// image, as brackets do.
std::vector<std::size_t> VisualOrder(std::vector<Item>& items, const std::vector<UBiDiLevel>& levels, Line line) {
    std::vector<std::size_t> order(line.end - line.begin);
    std::iota(order.begin(), order.end(), line.begin);
    if (levels.empty()) {
        return order;
    }
    std::size_t shown = line.end;
    while (shown > line.begin && items[shown - 1].IsSpace()) {
        --shown;
    }
    const auto count = static_cast<int32_t>(shown - line.begin);
    std::vector<int32_t> map(count);
    ubidi_reorderVisual(levels.data() + line.begin, count, map.data());
    for (int32_t i = 0; i < count; ++i) {
        order[i] = line.begin + map[i];
        PlacedGlyph& glyph = items[order[i]].glyph;
        if (levels[order[i]] % 2 == 1 && glyph.face) {
            const auto mirrored = static_cast<char32_t>(u_charMirror(static_cast<UChar32>(glyph.letter)));
            glyph.letter = glyph.face->Has(mirrored) ? mirrored : glyph.letter;
        }
    }
    return order;
}

/// The glyphs stay in the order of the text; only their places follow the direction of each script.
void PlaceLines(std::vector<Item>& items, const std::vector<Line>& lines, TextAlignment alignment, TextLayout& layout) {
    const float fontSize = layout.fontSize;
    for (const Line& line : lines) {
        layout.size.x = std::max(layout.size.x, WidthOf(items, line) * fontSize);
    }
    layout.lineCount = static_cast<int>(lines.size());
    layout.size.y = static_cast<float>(lines.size()) * TextLayout::kLineHeight * fontSize;

    const float share = alignment == TextAlignment::Left ? 0 : alignment == TextAlignment::Center ? 0.5f : 1;
    const std::vector<UBiDiLevel> levels = DirectionLevels(items);
    std::vector<float> across(items.size());
    Vec2 pen{0, -TextLayout::kBaseline * fontSize};
    for (const Line& line : lines) {
        pen.x = (layout.size.x - WidthOf(items, line) * fontSize) * share;
        for (const std::size_t i : VisualOrder(items, levels, line)) {
            across[i] = pen.x;
            pen.x += items[i].glyph.advance * fontSize;
        }
        for (std::size_t i = line.begin; i < line.end; ++i) {
            const bool showsHyphen = i + 1 == line.end && EndsInHyphen(items, line);
            if (items[i].hyphen && !showsHyphen) {
                continue;
            }
            PlacedGlyph& glyph = layout.glyphs.emplace_back(items[i].glyph);
            glyph.pen = {across[i], pen.y};
            glyph.advance = (showsHyphen ? *items[i].hyphen : glyph.advance) * fontSize;
            glyph.shift *= fontSize;
        }
        pen.y -= TextLayout::kLineHeight * fontSize;
    }
}

}  // namespace

TextLayout TextLayout::Make(std::string_view text, const TextFormat& format) {
    TextLayout layout;
    layout.fontSize = std::max(format.fontSize, 1.0f);
    if (text.empty()) {
        return layout;
    }
    const Font& font = format.font ? *format.font : Font::Default();
    std::vector<Item> items = ReadItems(text, font, format.markup);
    KeepEndingNumbersWithTheirWords(items);
    ShapeLetters(items);
    JoinArabicLetters(items, font);

    const float smallest = std::max(format.smallestFontSize.value_or(layout.fontSize), 1.0f);
    while (layout.fontSize > smallest && !FitsWell(items, format, layout.fontSize)) {
        layout.fontSize = std::max(layout.fontSize - 1, smallest);
    }

    const float room = RoomAcross(format, layout.fontSize);
    std::vector<Line> lines = Wrap(items, room);
    const std::size_t allowed = std::max<std::size_t>(LinesAllowed(format, layout.fontSize), 1);
    layout.isCut = lines.size() > allowed;
    if (layout.isCut) {
        lines.resize(allowed);
        EndWithEllipsis(items, lines.back(), room, font);
    }
    PlaceLines(items, lines, format.alignment, layout);
    return layout;
}

Rect TextLayout::EmojiRect(const PlacedGlyph& glyph) const {
    const Vec2 middle = glyph.pen + Vec2(glyph.advance / 2, kEmojiMiddle * fontSize);
    const Vec2 half(kEmojiSize * fontSize / 2);
    return Rect::FromMinMax(middle - half, middle + half);
}

std::string StripMarkup(std::string_view text) {
    return ReadMarkup(text, true).text;
}

std::string EscapeMarkup(std::string_view text) {
    std::string escaped;
    for (const char letter : text) {
        if (letter == '[') {
            escaped += '\\';
        }
        escaped += letter;
    }
    return escaped;
}

std::vector<std::size_t> CharacterBoundaries(std::string_view text) {
    return text.empty() ? std::vector<std::size_t>{0} : PerRun<BoundaryFinders>().characters.In(text);
}

bool IsEmoji(std::string_view text) {
    const std::u32string letters = DecodeUtf8(text);
    return !letters.empty() && letters.back() >= kFirstNonAscii && CharacterBoundaries(text).size() == 2 &&
           Typeface::Emoji().Has(letters.front());
}
