#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "backend/functions/TypedTexts.h"
#include "engine/base/Text.h"
#include "engine/text/TextLayout.h"
#include "engine/widgets/TextInput.h"
#include "tests/engine/widgets/InterfaceFixture.h"

namespace {

/// What a player types and reads as one character, though it is many code points.
struct Character {
    const char* what;
    std::string text;
};

const Character kCharacters[] = {
    {"a flag", "\U0001F1EC\U0001F1E7"},
    {"a flag named by tags", "\U0001F3F4\U000E0067\U000E0062\U000E0065\U000E006E\U000E0067\U000E007F"},
    {"a family of joined emoji", "\U0001F468\u200D\U0001F469\u200D\U0001F467\u200D\U0001F466"},
    {"a thumb with a skin tone", "\U0001F44D\U0001F3FD"},
    {"a keycap", "1\uFE0F\u20E3"},
    {"a heart asked for as an emoji", "\u2764\uFE0F"},
    {"a letter with a combining accent", "e\u0301"},
    {"a letter with two marks", "a\u0308\u0323"},
    {"a syllable of Hangul letters", "\u1100\u1161\u11A8"},
};

using WholeCharactersTest = InterfaceFixture;

/// For each place in the text where glyphs start, the lines on which they stand and how many there are.
struct GlyphsAt {
    std::map<std::size_t, std::vector<float>> lines;
    std::map<std::size_t, int> counts;
};

GlyphsAt GlyphsOf(const TextLayout& layout) {
    GlyphsAt at;
    for (const PlacedGlyph& glyph : layout.glyphs) {
        if (glyph.letter != U'\u2026') {
            at.lines[glyph.offset].push_back(glyph.pen.y);
            ++at.counts[glyph.offset];
        }
    }
    return at;
}

TEST_F(WholeCharactersTest, EveryPathKeepsACharacterWhole) {
    Build("<object name='Name' from='UI/Kit/Input'/>");
    TextInput& input = Get<TextInput>("Name");
    for (const Character& character : kCharacters) {
        SCOPED_TRACE(character.what);
        const std::string& c = character.text;
        const int units = Utf16Length(c);

        EXPECT_EQ(CountCharacters("Ab" + c + c), 4);
        for (int limit = 2; limit < 2 + units; ++limit) {
            EXPECT_EQ(TruncateUtf16("Ab" + c + "z", limit), "Ab") << "cut at " << limit;
        }
        EXPECT_EQ(TruncateUtf16("Ab" + c + "z", 2 + units), "Ab" + c);
        EXPECT_EQ(Backend::CleanTyped("\u00A0Ab" + c + " \u200B"), "Ab" + c) << "as the server keeps it";

        // A field to the limit: what does not fit whole does not go in.
        input.SetCharacterLimit(1 + units);
        input.SetValue("");
        input.Type("Ab" + c);
        EXPECT_EQ(input.Value(), "Ab");
        input.SetValue("Ab" + c);
        EXPECT_EQ(input.Value(), "Ab");
        input.SetCharacterLimit(2 + units);
        input.Type(c);
        EXPECT_EQ(input.Value(), "Ab" + c);

        // The caret steps over it, and a key takes it whole.
        input.SetCharacterLimit(0);
        input.SetValue("Ab" + c + c);
        input.PressKey(Key::Left);
        input.Type("x");
        EXPECT_EQ(input.Value(), "Ab" + c + "x" + c);
        input.PressKey(Key::Backspace);
        input.PressKey(Key::Backspace);
        EXPECT_EQ(input.Value(), "Ab" + c);
        input.PressKey(Key::Home);
        input.PressKey(Key::Right);
        input.PressKey(Key::Right);
        input.PressKey(Key::Delete);
        EXPECT_EQ(input.Value(), "Ab");

        // Wrapped into lines too narrow for a word, or cut short with an ellipsis, at rooms that end within it.
        // Joined so that a line may only break within the word, as a long name of one word does.
        std::string word = c;
        std::string joined = c;
        for (int i = 1; i < 8; ++i) {
            word += c;
            joined += "\u2060" + c;
        }
        const float width = TextLayout::Make(c, {}).size.x;
        const GlyphsAt whole = GlyphsOf(TextLayout::Make("Ab" + word, {}));
        for (const float share : {1.2f, 1.5f, 1.8f, 2.3f, 2.5f, 2.7f, 3.4f}) {
            TextFormat narrow;
            narrow.room = {width * share, 0};
            const TextLayout wrapped = TextLayout::Make(joined, narrow);
            EXPECT_GT(wrapped.lineCount, 1) << share;
            for (const auto& [offset, lines] : GlyphsOf(wrapped).lines) {
                EXPECT_EQ(std::vector<float>(lines.size(), lines.front()), lines)
                    << "at " << share << " the character at byte " << offset << " is on two lines";
            }
            narrow.maxLines = 1;
            const TextLayout cut = TextLayout::Make("Ab" + word, narrow);
            EXPECT_TRUE(cut.isCut) << share;
            for (const auto& [offset, count] : GlyphsOf(cut).counts) {
                EXPECT_EQ(count, whole.counts.at(offset))
                    << "at " << share << " the ellipsis cuts into the character at byte " << offset;
            }
        }
    }
}

TEST_F(WholeCharactersTest, TheCaretStandsAfterWhatATypedJoinerMadeOne) {
    Build("<object name='Name' from='UI/Kit/Input'/>");
    TextInput& input = Get<TextInput>("Name");
    const struct {
        const char* what;
        std::string before;
        std::string typed;
        std::string after;
    } joins[] = {
        {"a joiner between two emoji", "\U0001F468\U0001F469", "\u200D", "\U0001F468\u200D\U0001F469x"},
        {"a letter of a flag before a flag", "\U0001F1EC\U0001F1E7\U0001F1EB", "\U0001F1F7",
         "\U0001F1EC\U0001F1E7\U0001F1F7\U0001F1EBx"},
    };
    for (const auto& join : joins) {
        input.SetValue(join.before);
        input.PressKey(Key::Home);
        input.PressKey(Key::Right);
        input.Type(join.typed);
        input.Type("x");
        EXPECT_EQ(input.Value(), join.after) << join.what;
    }
}

}  // namespace
