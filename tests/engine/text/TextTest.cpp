#include <gtest/gtest.h>

#include "engine/base/Preferences.h"
#include "engine/text/Font.h"
#include "engine/text/TextImage.h"
#include "engine/text/TextLayout.h"
#include "engine/text/TextTable.h"

namespace {

TextFormat Within(Vec2 room, std::optional<float> smallest = std::nullopt) {
    TextFormat format;
    format.room = room;
    format.smallestFontSize = smallest;
    return format;
}

TEST(TextLayout, WrapsThenShrinksThenCuts) {
    const char* text = "Crunchy garden carrots";
    const TextLayout wrapped = TextLayout::Make(text, Within({200, 100}, 10));
    EXPECT_EQ(wrapped.lineCount, 2);
    EXPECT_EQ(wrapped.fontSize, 24);

    const TextLayout shrunk = TextLayout::Make(text, Within({200, 30}, 10));
    EXPECT_LT(shrunk.fontSize, 24);
    EXPECT_LE(shrunk.size.x, 200.5f);
    EXPECT_FALSE(shrunk.isCut);

    const TextLayout cut = TextLayout::Make(text, Within({100, 30}));
    EXPECT_TRUE(cut.isCut);
    EXPECT_LE(cut.size.x, 100);
    EXPECT_EQ(cut.glyphs.back().letter, U'…');
}

TEST(TextLayout, ShrinksRatherThanSplitAWord) {
    EXPECT_EQ(TextLayout::Make("Gingerbread", Within({100, 200}, 10)).lineCount, 1);
}

TEST(TextLayout, MarkupNestsAndOtherBracketsStay) {
    const TextLayout layout = TextLayout::Make("a[FF0000]b[0000FFFF]c[-]d[-]e", {});
    ASSERT_EQ(layout.glyphs.size(), 5U);
    EXPECT_FALSE(layout.glyphs[0].color);
    EXPECT_EQ(layout.glyphs[2].color, Color::Blue());
    EXPECT_EQ(layout.glyphs[3].color, Color::Red());
    EXPECT_FALSE(layout.glyphs[4].color);
    EXPECT_EQ(StripMarkup("[-][guild] [12] [FF0000"), "[guild] [12] [FF0000");

    const std::string typed = "[FF0000]Sam[-]";
    const TextLayout named = TextLayout::Make("[00FF00]" + EscapeMarkup(typed) + "!", {});
    ASSERT_EQ(named.glyphs.size(), typed.size() + 1);
    EXPECT_EQ(named.glyphs[1].color, Color::Green());
    EXPECT_EQ(StripMarkup(EscapeMarkup(typed)), typed);
}

TEST(TextLayout, JoinedEmojiAreOneGlyphAndOtherScriptsFallBack) {
    const TextLayout layout = TextLayout::Make("👩‍🍳aЖ", {});
    ASSERT_EQ(layout.glyphs.size(), 3U);
    EXPECT_EQ(layout.glyphs[0].emoji, "👩‍🍳");
    EXPECT_EQ(layout.glyphs[2].face, &Font::Find("International")->FaceFor('a'));
    EXPECT_NE(layout.glyphs[1].face, layout.glyphs[2].face);
}

TEST(TextLayout, SurvivesOddTextInNoRoom) {
    for (const char* text : {"\n", "\n\nx", "[-]", " ", "\xFF\xC3", "\xE2\x80\x8D", "a\n"}) {
        EXPECT_LE(TextLayout::Make(text, Within({1, 1}, 10)).lineCount, 1) << text;
    }
}

TEST(TextImage, EmojiComeInColour) {
    const Pixel middle = DrawEmoji("🍅", 32).At(16, 20);
    EXPECT_GT(middle.r, 2 * middle.b);
    EXPECT_TRUE(DrawEmoji("tomato", 32).IsEmpty());
    EXPECT_NE(DrawText("Inn", 64, 32, Color::Black()), DrawText("", 64, 32, Color::Black()));
}

TEST(TextTable, RemembersTheLanguageAndFillsInFromEnglish) {
    EXPECT_EQ(TextTable::Get("NoSuchText"), "NoSuchText");
    TextTable::SetLanguage("Spanish");
    EXPECT_EQ(TextTable::Get("Yes"), "Sí");
    EXPECT_EQ(Preferences::GetString("Language"), "Spanish");
    TextTable::SetLanguage("../text/Spanish");
    EXPECT_EQ(TextTable::Get("Yes"), "Yes");
    EXPECT_TRUE(TextTable::Has("SamplePantry"));
}

}  // namespace
