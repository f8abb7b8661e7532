/*
 * Checks number parsing and formatting, splitting, Unicode handling, URL escapes and the enum
 * names. Parsers take the whole text or give nothing. Lengths and cuts are counted in UTF-16 units
 * although strings are UTF-8, so many cases set characters of one and two units side by side.
 */
#include "engine/base/Text.h"

#include <gmock/gmock.h>

#include "engine/base/EnumNames.h"

using testing::ElementsAre;

TEST(Text, ParsesOnlyWholeNumbers) {
    EXPECT_EQ(ParseInt(" +42\n"), 42);
    EXPECT_EQ(ParseInt("-2147483648"), -2147483648);
    EXPECT_EQ(ParseInt64("2147483648"), 2147483648);
    // The last number is one more than an int holds; ParseInt64 above accepts it.
    for (const char* text : {"", " ", "+", "+-1", "1.0", "1 2", "12x", "0x10", "2147483648"}) {
        EXPECT_EQ(ParseInt(text), std::nullopt) << text;
    }
    EXPECT_EQ(ParseFloat(".5"), 0.5f);
    EXPECT_EQ(ParseDouble("-1e3"), -1000);
    // 1e99 would fit a double but not a float, so it is refused instead of becoming infinity.
    for (const char* text : {"1,5", "nan", "inf", "1e99", "1f"}) {
        EXPECT_EQ(ParseFloat(text), std::nullopt) << text;
    }
    EXPECT_EQ(ParseBool(" TRUE "), true);
    EXPECT_EQ(ParseBool("False"), false);
    EXPECT_EQ(ParseBool("1"), std::nullopt);
}

TEST(Text, FormatsNumbers) {
    EXPECT_EQ(FormatFloat(0.1f), "0.1");
    EXPECT_EQ(FormatFloat(3), "3");
    // The width counts digits without the sign, and longer numbers are not cut.
    EXPECT_EQ(ZeroPadded(-5, 2), "-05");
    EXPECT_EQ(ZeroPadded(123, 2), "123");
    EXPECT_EQ(WithThousands(-1234567), "-1,234,567");
    EXPECT_EQ(WithThousands(999), "999");
}

TEST(Text, SplitsAndJoins) {
    // Split keeps empty parts, while SplitWords drops them.
    EXPECT_THAT(Split(",a,,b", ','), ElementsAre("", "a", "", "b"));
    EXPECT_THAT(SplitWords("  a \tb "), ElementsAre("a", "b"));
    EXPECT_EQ(Join({"", "a", ""}, "-"), "-a-");
    // Replaced text is not searched again, or this would not end. An empty search text changes
    // nothing.
    EXPECT_EQ(ReplaceAll("aXa", "a", "aa"), "aaXaa");
    EXPECT_EQ(ReplaceAll("abc", "", "x"), "abc");
}

TEST(Text, KnowsUnicode) {
    EXPECT_EQ(ToLower("ÉCLAIR I"), "éclair i");
    EXPECT_EQ(Utf16Length("é🍰"), 3);
    // The é takes one unit and the cake two, so a cut at 2 falls inside the cake and drops it.
    EXPECT_EQ(TruncateUtf16("é🍰x", 2), "é");
    EXPECT_EQ(TruncateUtf16("é🍰x", 3), "é🍰");
    // Cuts go back to the start of a whole visible character. The cook is 2 + 1 + 2 units with the
    // joiner, so after "Ann" it needs 8.
    const std::tuple<const char*, int, const char*> cuts[] = {
        {"Zoe\u0301y", 3, "Zo"},  // a letter keeps its accent
        {"Zoe\u0301y", 4, "Zoe\u0301"},
        {"Ann👩‍🍳", 5, "Ann"},  // a joined emoji goes whole
        {"Ann👩‍🍳", 8, "Ann👩‍🍳"},
        {"🇪🇸🇫🇷", 6, "🇪🇸"},    // a flag is never halved
        {"rav🍅", 3, "rav"},  // a cut that falls within an emoji's pair keeps all before it
        {"rav🍅", 4, "rav"},
        {"abc", 0, ""},
        {"abc", -1, ""},
    };
    for (const auto& [text, units, cut] : cuts) {
        EXPECT_EQ(TruncateUtf16(text, units), cut) << text << " at " << units;
    }
    EXPECT_EQ(ToValidUtf8("a\xFF\xC3"), "a\uFFFD\uFFFD");
    EXPECT_EQ(EncodeUtf8(DecodeUtf8("é🍰")), "é🍰");
    EXPECT_EQ(EncodeUtf8(U""), "");
    // Sorts é with e; by bytes it would come after F.
    EXPECT_LT(CompareAlphabetically("éclair", "Fig"), 0);
}

TEST(Text, KeepsValidUtf8AndMendsTheRest) {
    using namespace std::string_literals;
    // U+FFFF and a zero byte are valid UTF-8 and must stay.
    for (const std::string& text : {"plain"s, "crème brûlée"s, "🍰 and 🇪🇸"s, "𓀀𝔸𠀀"s, "\uFFFF"s, "a\0b"s}) {
        EXPECT_EQ(ToValidUtf8(text), text);
    }
    // Bad lead and continuation bytes, overlong forms, a cut sequence, a surrogate and a code point beyond U+10FFFF.
    for (const std::string& text :
         {"a\xFF"s, "\x80"s, "\xC0\xAF"s, "\xE2\x82"s, "\xED\xA0\x80"s, "\xF4\x90\x80\x80"s}) {
        const std::string mended = ToValidUtf8(text);
        EXPECT_THAT(mended, testing::HasSubstr("\uFFFD")) << text;
        // Mending twice changes nothing more.
        EXPECT_EQ(ToValidUtf8(mended), mended);
    }
}

TEST(Text, ComparesWithoutCase) {
    struct Case {
        const char* a;
        const char* b;
        bool isEqual;
    };
    // "@" and "`" differ by the same bit as "A" and "a" but are no letters. As ß equals SS, texts
    // of different lengths can match.
    for (const Case& pair : {Case{"TopLeft", "topleft", true}, Case{"top", "topleft", false},
                             Case{"[Left]", "[left]", true}, Case{"@", "`", false}, Case{"Éclair", "éCLAIR", true},
                             Case{"straße", "STRASSE", true}, Case{"é", "e", false}, Case{"", "", true}}) {
        EXPECT_EQ(EqualsIgnoreCase(pair.a, pair.b), pair.isEqual) << pair.a << " " << pair.b;
    }
}

TEST(Text, EscapesAddresses) {
    EXPECT_EQ(UrlEncode("a b&é~"), "a%20b%26%C3%A9~");
    // Hex digits may have either case, and a broken escape stays as it is.
    EXPECT_EQ(UrlDecode("a+b%26%C3%a9%zz%4"), "a b&é%zz%4");
}

namespace {

// Mixes counted and given values: Common is 0, Epic 17, and Best 17 | 32 = 49.
NAMED_ENUM(Rarity, Unknown = -1, Common, Rare = 0x10, Epic, Shiny = 1 << 5, Best = Epic | Shiny);

struct Oven {
    NAMED_ENUM(State, Cold, Hot);
};

enum class Nameless { Value };

}  // namespace

TEST(EnumNames, FollowTheDeclaration) {
    static_assert(NamedEnum<Oven::State> && !NamedEnum<Nameless>);
    // Listed in the order of declaration, with combined values included.
    EXPECT_THAT(EnumValues<Rarity>(),
                ElementsAre(Rarity::Unknown, Rarity::Common, Rarity::Rare, Rarity::Epic, Rarity::Shiny, Rarity::Best));
    EXPECT_EQ(EnumName(Oven::State::Hot), "Hot");
    EXPECT_EQ(EnumName(static_cast<Rarity>(7)), "7");
    EXPECT_EQ(ParseEnum<Rarity>("Epic"), Rarity::Epic);
    EXPECT_EQ(ParseEnum<Rarity>("epic"), std::nullopt);
    EXPECT_EQ(ParseEnum<Rarity>("epic", true), Rarity::Epic);
    // Numbers are not accepted, though Common is 0, so the "7" written for a nameless value cannot
    // be read back.
    EXPECT_EQ(ParseEnum<Rarity>("0"), std::nullopt);
}
