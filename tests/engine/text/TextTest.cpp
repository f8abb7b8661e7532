/*
 * Lays out text in a given room and checks the lines, the font size and the placed glyphs, from
 * wrapping and markup to scripts that reorder, join or stack their letters. The glyphs stay in the
 * order of the text, and their pens say where they stand, so the helpers sort or filter copies to
 * see them as a reader would. The later tests compare painted pixels of emoji and signs, and look
 * up texts by language.
 */
#include <gtest/gtest.h>

#include "engine/base/Preferences.h"
#include "engine/render/Material.h"
#include "engine/scene/SceneObject.h"
#include "engine/templates/Template.h"
#include "engine/text/Font.h"
#include "engine/text/Lettering.h"
#include "engine/text/TextImage.h"
#include "engine/text/TextLayout.h"
#include "engine/text/TextTable.h"
#include "engine/text/Typeface.h"

#include <algorithm>
#include <iterator>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace {

// Without a smallest size the letters may not shrink, so text that does not fit after wrapping is
// cut.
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

    // The same width as before, but a height of 30 does not hold the two lines at size 24, so the
    // letters give way before any text is lost.
    const TextLayout shrunk = TextLayout::Make(text, Within({200, 30}, 10));
    EXPECT_LT(shrunk.fontSize, 24);
    EXPECT_LE(shrunk.size.x, 200.5f);
    EXPECT_FALSE(shrunk.isCut);

    const TextLayout cut = TextLayout::Make(text, Within({100, 30}));
    EXPECT_TRUE(cut.isCut);
    // The ellipsis counts towards the width too, so letters must go to make room for it.
    EXPECT_LE(cut.size.x, 100);
    EXPECT_EQ(cut.glyphs.back().letter, U'…');
}

TEST(TextLayout, ShrinksRatherThanSplitAWord) {
    // The height would take several lines, so only the rule against splitting words keeps this on
    // one.
    EXPECT_EQ(TextLayout::Make("Gingerbread", Within({100, 200}, 10)).lineCount, 1);
}

/// The first letter of the layout's second line.
char32_t SecondLineStart(const TextLayout& layout) {
    // Looks for the first glyph whose height differs from that of the first one, which works
    // because the glyphs follow the text and those of a line share one pen height. An empty layout
    // never gets to front(), since the predicate is not called, and a single line gives U'\0'.
    const auto second = std::ranges::find_if(
        layout.glyphs, [&](const PlacedGlyph& glyph) { return glyph.pen.y != layout.glyphs.front().pen.y; });
    return second == layout.glyphs.end() ? U'\0' : second->letter;
}

TEST(TextLayout, ANumberThatEndsAParagraphGoesToTheNextLineWithTheWordBeforeIt) {
    // The room takes "Unlocks at level" and a little more, but not the number. Plain wrapping
    // would begin the second line with the number; taking "level" along makes it begin with 'l'.
    // With a line break after the 4, the lines are "Unlocks at", "level 4" and "soon".
    const TextFormat room = Within({TextLayout::Make("Unlocks at level", {}).size.x + 2, 200});
    for (const auto& [text, lines] : {std::pair("Unlocks at level 4", 2),
                                      {"Unlocks at level 12!", 2},
                                      {"Unlocks at level 4\nsoon", 3},
                                      {"Unlocks at level 2,500", 2}}) {
        const TextLayout wrapped = TextLayout::Make(text, room);
        EXPECT_EQ(wrapped.lineCount, lines) << text;
        EXPECT_EQ(SecondLineStart(wrapped), U'l') << text;
    }
    // Elsewhere a number may begin a line.
    EXPECT_EQ(SecondLineStart(TextLayout::Make("Seen 4 times", Within({TextLayout::Make("Seen", {}).size.x + 2, 200}))),
              U'4');
}

TEST(TextLayout, BreaksALongWordAtASoftHyphenAndShowsTheHyphenThereOnly) {
    const char* word = "Espanta\u00ADpájaros";
    std::u32string shown;
    const auto letters = [&](const TextLayout& layout) {
        shown.clear();
        for (const PlacedGlyph& glyph : layout.glyphs) {
            shown += glyph.letter;
        }
        return shown;
    };
    // Measured with a visible hyphen, since that is what the first line shows once the word is
    // broken.
    const float firstHalf = TextLayout::Make("Espanta-", {}).size.x;

    const TextLayout broken = TextLayout::Make(word, Within({firstHalf + 1, 100}, 10));
    // A smaller size was allowed, yet the word breaks at full size: a soft hyphen is used before
    // the letters shrink.
    EXPECT_EQ(broken.fontSize, 24);
    EXPECT_EQ(broken.lineCount, 2);
    EXPECT_EQ(letters(broken), U"Espanta-pájaros");
    EXPECT_LE(broken.size.x, firstHalf + 1);

    const TextLayout whole = TextLayout::Make(word, Within({1000, 100}, 10));
    EXPECT_EQ(whole.lineCount, 1);
    EXPECT_EQ(letters(whole), U"Espantapájaros");
    // An unused soft hyphen leaves no glyph and no gap, so the word is as wide as one written
    // without it.
    EXPECT_FLOAT_EQ(whole.size.x, TextLayout::Make("Espantapájaros", {}).size.x);

    // The hyphen needs its room too: without it the letters shrink rather than let the hyphen stick out.
    const TextLayout tight = TextLayout::Make(word, Within({firstHalf - 2, 100}, 10));
    EXPECT_LT(tight.fontSize, 24);
    EXPECT_EQ(letters(tight), U"Espanta-pájaros");
    EXPECT_LE(tight.size.x, firstHalf - 2);
}

TEST(TextLayout, MarkupNestsAndOtherBracketsStay) {
    // Each [-] ends the innermost colour. Here b is red, c is blue by a code of eight digits, d is
    // red again after the first [-], and a and e have no colour.
    const TextLayout layout = TextLayout::Make("a[FF0000]b[0000FFFF]c[-]d[-]e", {});
    ASSERT_EQ(layout.glyphs.size(), 5U);
    EXPECT_FALSE(layout.glyphs[0].color);
    EXPECT_EQ(layout.glyphs[2].color, Color::Blue());
    EXPECT_EQ(layout.glyphs[3].color, Color::Red());
    EXPECT_FALSE(layout.glyphs[4].color);
    // A [-] with nothing to end is still markup and goes. The others stay: neither word in
    // brackets is a colour, and the last code is never closed.
    EXPECT_EQ(StripMarkup("[-][guild] [12] [FF0000"), "[guild] [12] [FF0000");

    const std::string typed = "[FF0000]Sam[-]";
    const TextLayout named = TextLayout::Make("[00FF00]" + EscapeMarkup(typed) + "!", {});
    // The typed text has 14 characters and each is shown, with the "!" making 15. The second glyph
    // is the F of the typed tag, and it is green because only the outer tag took effect.
    ASSERT_EQ(named.glyphs.size(), typed.size() + 1);
    EXPECT_EQ(named.glyphs[1].color, Color::Green());
    EXPECT_EQ(StripMarkup(EscapeMarkup(typed)), typed);
}

TEST(TextLayout, JoinedEmojiAreOneGlyphAndOtherScriptsFallBack) {
    // The cook is written as three code points, a woman, a joiner and a pan, but takes one glyph.
    // The Cyrillic letter comes from the international font, while the 'a' keeps the default one.
    const TextLayout layout = TextLayout::Make("👩‍🍳aЖ", {});
    ASSERT_EQ(layout.glyphs.size(), 3U);
    EXPECT_EQ(layout.glyphs[0].emoji, "👩‍🍳");
    EXPECT_EQ(layout.glyphs[2].face, &Font::Find("International")->FaceFor('a'));
    EXPECT_NE(layout.glyphs[1].face, layout.glyphs[2].face);
}

/// The letters of the text from left to right as they are placed.
std::u32string SeenFromTheLeft(const TextLayout& layout) {
    // Sorts a copy, as the layout itself is in the order of the text. Heights grow upwards, so a
    // larger pen.y means an earlier line; within a line the smaller x comes first. An emoji is
    // written as 'E'.
    std::vector<PlacedGlyph> glyphs = layout.glyphs;
    std::ranges::stable_sort(glyphs, [](const PlacedGlyph& a, const PlacedGlyph& b) {
        return a.pen.y != b.pen.y ? a.pen.y > b.pen.y : a.pen.x < b.pen.x;
    });
    std::u32string letters;
    for (const PlacedGlyph& glyph : glyphs) {
        letters += glyph.emoji.empty() ? glyph.letter : U'E';
    }
    return letters;
}

TEST(TextLayout, RightToLeftScriptsRunRightToLeftWithinTheLine) {
    // In the case with brackets, the run reversed would read ")", bet, "(", alef from the left.
    // Each bracket is then swapped for its mirror image, which gives "(", bet, ")", alef.
    const std::pair<const char*, const char32_t*> cases[] = {
        {"abc", U"abc"},
        {"\u05D0\u05D1\u05D2", U"\u05D2\u05D1\u05D0"},                          // Hebrew alone
        {"Ada: \u05E9\u05DC\u05D5\u05DD!", U"Ada: \u05DD\u05D5\u05DC\u05E9!"},  // in an English line
        {"\u05D0\u05D1 12", U"12 \u05D1\u05D0"},                                // numbers keep their order
        {"\u05D0(\u05D1)", U"(\u05D1)\u05D0"},                                  // brackets turn to face their words
        {"\u05D0\u05D1\n\u05D2x", U"\u05D1\u05D0x\u05D2"},                      // each line on its own
        {"\u05D0\u05D1🍅", U"E\u05D1\u05D0"},                                   // an emoji goes with its words
    };
    for (const auto& [text, seen] : cases) {
        const TextLayout layout = TextLayout::Make(text, {});
        EXPECT_EQ(SeenFromTheLeft(layout), std::u32string(seen)) << text;
        // The glyphs keep the text's order, which the caret of a text field follows.
        EXPECT_TRUE(std::ranges::is_sorted(layout.glyphs, {}, &PlacedGlyph::offset)) << text;
    }
    // The second glyph is the leftmost letter of the word. The two spaces after it would stand to
    // its left, and if they took room there, its pen would not be at 0.
    const TextLayout alone = TextLayout::Make("\u05D0\u05D1  ", {});
    EXPECT_NEAR(alone.glyphs[1].pen.x, 0, 0.01f);  // spaces at the end do not push the words aside
}

TEST(TextLayout, ArabicLettersJoin) {
    // The expected letters are the presentation forms in Unicode. In the last case the dal comes
    // first and does not join to what follows, so both letters keep their separate forms.
    const std::pair<const char*, const char32_t*> cases[] = {
        {"\u0628", U"\uFE8F"},                          // alone
        {"\u0628\u0628\u0628", U"\uFE90\uFE92\uFE91"},  // end, middle and start, seen from the left
        {"\u0644\u0627", U"\uFEFB"},                    // lam and alef become one
        {"\u0628\u062F", U"\uFEAA\uFE91"},              // a letter that joins only to what comes before it
        {"\u062F\u0628", U"\uFE8F\uFEA9"},
    };
    for (const auto& [text, seen] : cases) {
        std::u32string shown = SeenFromTheLeft(TextLayout::Make(text, {}));
        // Blank glyphs are left out, so the comparison is about the letter forms alone.
        std::erase(shown, U' ');
        EXPECT_EQ(shown, std::u32string(seen)) << text;
    }
}

TEST(TextLayout, EveryScriptOfAPhonesKeyboardHasAFontOfItsOwn) {
    // Without these the letters come out as boxes, which is no way to show a player's line: the machine must have
    // them, as ./check installs them.
    struct Script {
        char32_t letter;
        const char* file;
        const char* package;
    };
    const Script scripts[] = {
        {U'\u4E2D', "DroidSansFallbackFull.ttf", "fonts-droid-fallback"},
        {U'\u3042', "DroidSansFallbackFull.ttf", "fonts-droid-fallback"},
        {U'\u30AB', "DroidSansFallbackFull.ttf", "fonts-droid-fallback"},
        {U'\uAC00', "NanumSquareRoundB.ttf", "fonts-nanum"},
        {U'\uB808', "NanumSquareRoundB.ttf", "fonts-nanum"},
        {U'\uD7A3', "NanumSquareRoundB.ttf", "fonts-nanum"},
        {U'\u0E01', "NotoSansThai-Bold.ttf", "fonts-noto-core"},
        {U'\u0915', "NotoSansDevanagari-Bold.ttf", "fonts-noto-core"},
        {U'\u0964', "NotoSansDevanagari-Bold.ttf", "fonts-noto-core"},  // a danda, which several scripts share
        {U'\u0995', "NotoSansBengali-Bold.ttf", "fonts-noto-core"},
        {U'\u0B95', "NotoSansTamil-Bold.ttf", "fonts-noto-core"},
        {U'\u0C15', "NotoSansTelugu-Bold.ttf", "fonts-noto-core"},
        {U'\u0A95', "NotoSansGujarati-Bold.ttf", "fonts-noto-core"},
        {U'\u0A15', "NotoSansGurmukhi-Bold.ttf", "fonts-noto-core"},
        {U'\u0C95', "NotoSansKannada-Bold.ttf", "fonts-noto-core"},
        {U'\u0D15', "NotoSansMalayalam-Bold.ttf", "fonts-noto-core"},
        {U'\u0D9A', "NotoSansSinhala-Bold.ttf", "fonts-noto-core"},
        {U'\u1780', "NotoSansKhmer-Bold.ttf", "fonts-noto-core"},
        {U'\u0E81', "NotoSansLao-Bold.ttf", "fonts-noto-core"},
        {U'\u1000', "NotoSansMyanmar-Bold.ttf", "fonts-noto-core"},
        {U'\u10D0', "NotoSansGeorgian-Bold.ttf", "fonts-noto-core"},
        {U'\u0531', "NotoSansArmenian-Bold.ttf", "fonts-noto-core"},
        {U'\u1200', "NotoSansEthiopic-Bold.ttf", "fonts-noto-core"},
        {U'\u0367', "NotoSans-Bold.ttf", "fonts-noto-core"},  // a mark of the Latin letters that the others lack
    };
    const Font& font = Font::Default();
    // The face that the international font uses for plain letters is the last resort. A script
    // that ends up there would be drawn as boxes.
    const Typeface& boxes = Font::Find("International")->FaceFor('a');
    for (const Script& script : scripts) {
        Typeface* face = Typeface::IfInstalled(script.file);
        ASSERT_NE(face, nullptr) << script.file << " is missing: install the Debian package " << script.package;
        EXPECT_TRUE(face->Has(script.letter)) << static_cast<int>(script.letter);
        // Having the file is not enough: the default font must also pick a face that has the
        // letter. It need not be the file named in the table.
        Typeface& drawing = font.FaceFor(script.letter);
        EXPECT_TRUE(drawing.Has(script.letter)) << static_cast<int>(script.letter);
        EXPECT_NE(&drawing, &boxes) << static_cast<int>(script.letter);
    }
    EXPECT_EQ(Typeface::IfInstalled("NoSuchFont.ttf"), nullptr);
    // Asked a second time, a missing file must give null again, so a failed look-up may not leave
    // anything behind that passes for a face.
    EXPECT_EQ(Typeface::IfInstalled("NoSuchFont.ttf"), nullptr);
}

/// The glyphs of the text that a font shaped.
std::vector<PlacedGlyph> Shaped(const TextLayout& layout) {
    // Only glyphs that went through shaping carry a glyph number of the font; the order of the
    // text is kept.
    std::vector<PlacedGlyph> shaped;
    std::ranges::copy_if(layout.glyphs, std::back_inserter(shaped),
                         [](const PlacedGlyph& glyph) { return glyph.fontGlyph.has_value(); });
    return shaped;
}

TEST(TextLayout, LettersThatTakeTheirFormsFromTheirNeighboursAreShapedTogether) {
    struct Case {
        const char* text;
        std::size_t glyphs;
        const char* what;
    };
    for (const Case& test : {
             Case{"\u0915\u094D\u0937", 1, "a Devanagari conjunct is one glyph"},
             Case{"\u0915\u094D\u200D\u0937", 2, "a joiner asks for the half form of the first letter instead"},
             Case{"\u0B95\u0BCA", 3, "a Tamil vowel sign stands on both sides of its letter"},
             Case{"\u1780\u17D2\u1780", 2, "a Khmer subscript letter is a glyph of its own"},
             Case{"\u0E01\u0E33", 3, "a Thai vowel stands over its letter and after it"},
         }) {
        const TextLayout layout = TextLayout::Make(test.text, {});
        const std::vector<PlacedGlyph> shaped = Shaped(layout);
        // Both counts must agree, or part of the cluster was placed letter by letter instead of
        // being shaped with the rest.
        EXPECT_EQ(shaped.size(), layout.glyphs.size()) << test.what;
        EXPECT_EQ(shaped.size(), test.glyphs) << test.what;
        for (const PlacedGlyph& glyph : shaped) {
            // By the OpenType convention, glyph 0 is what a font shows for a letter it lacks.
            EXPECT_NE(glyph.fontGlyph, 0U) << test.what << ": a box";
            // One cluster may have more glyphs than letters, as the Thai case makes three of two.
            // They all point to the start of the cluster, since none of them belongs to a single
            // letter.
            EXPECT_EQ(glyph.offset, 0U) << test.what << ": it shows the letters from the first";
        }
    }
    EXPECT_EQ(TextLayout::Make("Bo\u200Db", {}).glyphs.size(), 3U) << "a joiner that shapes nothing shows nothing";
    const TextLayout tamil = TextLayout::Make("\u0B95\u0BCA", {});
    // The vowel sign follows the letter in the text, but its left part is the first glyph and
    // stands before it.
    EXPECT_LT(tamil.glyphs[0].pen.x, tamil.glyphs[1].pen.x) << "its left part before the letter";
}

TEST(TextLayout, MarksOnALetterStackRatherThanOverlap) {
    // Two marks above and two below, most of which neither Quicksand nor the international font has.
    const std::string stacked = "Z\u0364\u0367\u0353\u0359";
    const std::vector<PlacedGlyph> shaped = Shaped(TextLayout::Make(stacked, {}));
    // This must stop the test on failure, because the loop below skips the first glyph as the
    // letter and takes the other four for its marks.
    ASSERT_EQ(shaped.size(), 5U);
    std::vector<float> heights;
    for (const PlacedGlyph& mark : std::span(shaped).subspan(1)) {
        // A font that lacks one of the marks cannot place it against the letter, so the Z has to
        // leave its usual font along with them.
        EXPECT_EQ(mark.face, shaped[0].face) << "the letter and its marks come from one font";
        EXPECT_TRUE(mark.face->Has(mark.letter)) << static_cast<int>(mark.letter);
        EXPECT_FLOAT_EQ(mark.advance, 0) << "a mark takes no room of its own";
        heights.push_back(mark.shift.y);
    }
    std::ranges::sort(heights);
    // Once sorted, equal heights would be neighbours, so finding no such pair means that all four
    // differ.
    EXPECT_EQ(std::ranges::adjacent_find(heights), heights.end()) << "each mark has a place of its own";
    EXPECT_NE(DrawText(stacked, 64, 64, Color::Black()), DrawText("Z", 64, 64, Color::Black()));
}

TEST(TextLayout, AScriptWithoutSpacesBreaksBetweenItsWords) {
    // "Who has any lemons?" in Thai, whose words have no spaces between them.
    const char* thai = "\u0E43\u0E04\u0E23\u0E21\u0E35\u0E21\u0E30\u0E19\u0E32\u0E27\u0E1A\u0E49\u0E32\u0E07";
    const float wide = TextLayout::Make(thai, {}).size.x;
    // At 0.6 of its full width the sentence needs at least two lines, and there is no space in it
    // to break at.
    const TextLayout wrapped = TextLayout::Make(thai, Within({wide * 0.6f, 200}));
    EXPECT_EQ(wrapped.fontSize, 24) << "it wraps rather than shrink";
    EXPECT_GE(wrapped.lineCount, 2);
    EXPECT_LE(wrapped.size.x, wide * 0.6f + 0.5f);
    EXPECT_TRUE(std::ranges::is_sorted(wrapped.glyphs, {}, &PlacedGlyph::offset))
        << "a text field's caret follows them";
}

TEST(TextLayout, SurvivesOddTextInNoRoom) {
    // Among these are bytes that are not valid UTF-8, a joiner on its own and markup with no text.
    // The room is too small for a letter even at size 10, so the line breaks may not add lines
    // either.
    for (const char* text : {"\n", "\n\nx", "[-]", " ", "\xFF\xC3", "\xE2\x80\x8D", "a\n"}) {
        EXPECT_LE(TextLayout::Make(text, Within({1, 1}, 10)).lineCount, 1) << text;
    }
}

TEST(TextImage, EmojiComeInColour) {
    // A pixel near the middle must be much redder than blue, which a glyph drawn in one grey or
    // black would not be.
    const Pixel middle = DrawEmoji("🍅", 32).At(16, 20);
    EXPECT_GT(middle.r, 2 * middle.b);
    // A word is not an emoji, so it gives an empty image instead of its letters.
    EXPECT_TRUE(DrawEmoji("tomato", 32).IsEmpty());
    EXPECT_NE(DrawText("Inn", 64, 32, Color::Black()), DrawText("", 64, 32, Color::Black()));
}

TEST(Lettering, ReadsItsTextAsALabelDoes) {
    // In the stored text the backslashes are real characters: "\n" is two of them and must become
    // a line break, and "\%" must become a plain percent sign.
    TextTable::Set("SignWords", "[E04040]Open[-]\\n50\\% off");
    Templates::Define("Signs", R"(<object>
        <object name="ById"><Lettering text="SignWords" size="2 1" color="#000000"/></object>
        <object name="Written"><Lettering literal="[E04040]Open[-]" size="2 1" color="#000000"/></object>
        <object name="ByCode"><Lettering size="2 1" color="#000000"/></object>
    </object>)");
    SceneObject* signs = Instantiate("Signs");
    const auto painted = [&](std::string_view name) {
        return signs->FindChild(name)->Get<Lettering>()->SharedMaterial()->GetTexture()->Pixels();
    };
    const auto drawn = [](std::string_view words, bool markup) {
        // A sign of 2 by 1 is painted with 128 pixels to the unit, so the image to compare with is
        // 256 by 128.
        return DrawText(words, 256, 128, Color::Black(), Color::Clear(), markup);
    };
    // Plain text is taken as it stands, so the tag shows as letters, unlike the same words given
    // as a literal.
    signs->FindChild("ByCode")->Get<Lettering>()->SetPlainText("[E04040]Open[-]");

    EXPECT_EQ(painted("ById"), drawn("[E04040]Open[-]\n50% off", true));
    EXPECT_EQ(painted("Written"), drawn("[E04040]Open[-]", true));
    EXPECT_EQ(painted("ByCode"), drawn("[E04040]Open[-]", false));
    // Without this, the comparisons above could pass even if markup made no difference to the
    // picture.
    EXPECT_NE(painted("Written"), painted("ByCode"));
}

TEST(Lettering, WidensForLongWordsRatherThanSetThemSmall) {
    // The sign starts 2 wide and may grow to 3.6, but only when two lines at that width would need
    // letters smaller than 0.22. The height stays at 0.8.
    Templates::Define("Board", R"(<object>
        <Lettering size="2 0.8" color="#000000" lines="2" least="0.22" widest="3.6"/>
    </object>)");
    Lettering& board = *Instantiate("Board")->Get<Lettering>();
    struct Case {
        const char* words;
        bool widens;
    };
    const Case cases[] = {
        {"Larks", false},
        {"The Harvest Table", false},
        {"The Friendly Neighbourhood Pancake and Waffle Club", true},
        {"Superextraordinariamente", true},
    };
    for (const auto& [words, widens] : cases) {
        board.SetPlainText(words);
        const Lettering::Fit fit = board.Fitted();
        EXPECT_EQ(board.Size().x > 2, widens) << words;
        EXPECT_LE(board.Size().x, 3.6f) << words;
        EXPECT_EQ(board.Size().y, 0.8f) << words;
        EXPECT_LE(fit.lineCount, 2) << words;
        EXPECT_FALSE(fit.isCut) << words;
        EXPECT_GE(fit.letterSize, 0.22f) << words;
        // What it paints is what it takes.
        EXPECT_EQ(board.SharedMaterial()->GetTexture()->Pixels().Width(), CeilToInt(board.Size().x * 128)) << words;
    }
    // Past its widest, the words are set smaller there, whole.
    board.SetPlainText(std::string(40, 'W') + " " + std::string(40, 'M'));
    EXPECT_FLOAT_EQ(board.Size().x, 3.6f);
    EXPECT_LT(board.Fitted().letterSize, 0.22f);
    EXPECT_EQ(board.Fitted().lineCount, 2);
    EXPECT_FALSE(board.Fitted().isCut);
}

TEST(TextTable, RemembersTheLanguageAndFillsInFromEnglish) {
    // An unknown name comes back as itself, so a missing text is visible where it is shown.
    EXPECT_EQ(TextTable::Get("NoSuchText"), "NoSuchText");
    TextTable::SetLanguage("Spanish");
    EXPECT_EQ(TextTable::Get("Yes"), "Sí");
    EXPECT_EQ(Preferences::GetString("Language"), "Spanish");
    // As a path this could lead to the Spanish texts, but it is not a language name, so the
    // English ones are used.
    TextTable::SetLanguage("../text/Spanish");
    EXPECT_EQ(TextTable::Get("Yes"), "Yes");
    EXPECT_TRUE(TextTable::Has("SamplePantry"));
}

}  // namespace
