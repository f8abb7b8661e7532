/*
 * Checks the XML and JSON readers and writers, compression, and digests with Base64. Most tests
 * make a round trip or compare with a known result, then feed in damaged input, which must end in
 * a DataError or an empty result. Very deep and very large documents are built by repeating a
 * short text.
 */
#include <gmock/gmock.h>

#include <fmt/core.h>

#include <cmath>

#include "engine/base/Compression.h"
#include "engine/base/Digest.h"
#include "engine/base/Json.h"
#include "engine/base/Xml.h"

using testing::AllOf;
using testing::HasSubstr;
using testing::StartsWith;
using testing::ThrowsMessage;

namespace {

std::string Repeated(std::string_view text, int count) {
    std::string all;
    for (int index = 0; index < count; ++index) {
        all += text;
    }
    return all;
}

}  // namespace

TEST(Xml, AnElementKeepsItsDocumentAndKnowsItsLine) {
    // The parsed root is a temporary, so the element taken from it must keep the whole document
    // alive for the checks below.
    const XmlElement dish =
        XmlElement::Parse("<menu>\n<!-- soup -->\n<dish name='' note='a &amp; b'>Pea <b>soup</b><!--x--></dish></menu>",
                          "menu.xml")
            .FirstChild();
    EXPECT_EQ(dish.Location(), "menu.xml:3");
    EXPECT_EQ(dish.Attribute("name"), "");
    // A missing attribute differs from an empty one.
    EXPECT_EQ(dish.Attribute("price"), std::nullopt);
    EXPECT_EQ(dish.AttributeOr("note"), "a & b");
    EXPECT_EQ(dish.InnerText(), "Pea soup");
    // Counts the dish and the b inside it; comments are no elements.
    EXPECT_EQ(dish.Parent().Descendants().size(), 2U);
    EXPECT_FALSE(dish.Parent().Parent());
    // A missing child gives an empty element that can be asked further, so lookups chain without
    // checks between them.
    EXPECT_TRUE(dish.Child("none").Child("deeper").Children().empty());
}

TEST(Xml, WritesWhatItReadsBack) {
    // Holds markup, quotes and a line break. XML readers turn a bare line break in an attribute
    // into a space, so it has to be written escaped to survive.
    const std::string awkward = "<\"é\"\n&>";
    XmlElement menu = XmlElement::Create("menu");
    menu.SetAttribute("b", "1");
    menu.SetAttribute("a", awkward);
    menu.SetAttribute("b", "2");
    menu.AddCopy(XmlElement::Parse("<dish/>")).SetInnerText(awkward);

    const XmlElement read = XmlElement::Parse(menu.ToString());
    // Setting b again changes its value but leaves it in front of a.
    EXPECT_EQ(read.Attributes().front().value, "2");
    EXPECT_EQ(read.Attribute("a"), awkward);
    EXPECT_EQ(read.Child("dish").InnerText(), awkward);
}

TEST(Xml, RefusesBadDocuments) {
    EXPECT_THAT([] { XmlElement::Parse("<a>\n<b></a>", "bad.xml"); }, ThrowsMessage<DataError>(HasSubstr("bad.xml:2")));
    for (const std::string& text : std::vector<std::string>{"", "words", "<a", "<a/><b/>", "<!-- only -->",
                                                            Repeated("<a>", 50000) + Repeated("</a>", 50000)}) {
        EXPECT_FALSE(XmlElement::TryParse(text)) << text.substr(0, 20);
    }
    // An entity declared by the document is not expanded; its reference stays as text.
    EXPECT_EQ(XmlElement::Parse("<!DOCTYPE a [<!ENTITY bomb 'boom'>]><a>&bomb;</a>").InnerText(), "&bomb;");
}

TEST(Json, KeepsMemberOrderAndWholeNumbers) {
    // The first number is 2^53 + 1, which a double cannot hold, so it comes back unchanged only if
    // kept as an integer.
    const std::string text = R"({"z":9007199254740993,"a":[1.5,true,null,"é\n",{}],"m":""})";
    JsonValue value = JsonValue::Parse(text);
    EXPECT_EQ(value.ToString(), text);

    // Written with the digits a float needs, 0.1, not those of its value widened to a double.
    value.Set("z", 0.1f);
    value.Remove("a");
    // The first Edit creates the list and the second finds it again.
    value.Edit("list").Add(3.0);
    // JSON has no NaN, so null is written, as it is for the empty optional below.
    value.Edit("list").Add(NAN);
    value.Set("absent", std::optional<std::string>());
    EXPECT_EQ(value.ToString(), R"({"z":0.1,"m":"","list":[3,null],"absent":null})");
    EXPECT_EQ(JsonValue::Parse(R"({"a":1,"b":2,"a":3})").ToString(), R"({"a":3,"b":2})");
    // Equality ignores the order of members and whether a number is whole or real.
    EXPECT_EQ(JsonValue::Parse(R"({"a":1,"b":2})"), JsonValue::Object({{"b", 2.0}, {"a", 1}}));
}

TEST(Json, WritesEveryKindAsItWasReadAndKeepsTheFirstPlaceOfARepeatedKey) {
    // Text comes back in its shortest form: spaces go, escapes become plain characters except
    // where JSON needs them, and broken UTF-8 turns into U+FFFD. A whole number above the signed
    // 64-bit range becomes a real.
    for (const auto& [text, written] : std::vector<std::pair<std::string, std::string>>{
             {R"(["tab\tquote\"back\\bell\u0007 é 😀","\u00e9\/"])", R"(["tab\tquote\"back\\bell\u0007 é 😀","é/"])"},
             {R"([{}, [], [[]], {"a": {"b": []}}, [null, true, false]])",
              R"([{},[],[[]],{"a":{"b":[]}},[null,true,false]])"},
             {"[-9223372036854775808, 18446744073709551615, 0.1, -2.5e-7, 3.0, 1e20]",
              "[-9223372036854775808,1.8446744073709552e+19,0.1,-2.5e-07,3,1e+20]"},
             {"{\"k\xFFy\": \"\xC3\"}", "{\"k\uFFFDy\":\"\uFFFD\"}"},
             {R"({"a": {"a": 1, "b": [{"a": 2}]}, "b": 3})", R"({"a":{"a":1,"b":[{"a":2}]},"b":3})"},
         }) {
        EXPECT_EQ(JsonValue::Parse(text).ToString(), written) << text;
    }
    // Past a few members an object's keys are indexed, and a repeat keeps its place there too.
    std::string members;
    for (int index = 0; index < 40; ++index) {
        members += fmt::format("\"k{}\":{},", index, index);
    }
    // The members end in a comma, so the two repeats can follow directly. They replace the values
    // at places 3 and 30 and add no members, which leaves 40.
    const JsonValue many = JsonValue::Parse("{" + members + "\"k3\":-3,\"k30\":-30}");
    EXPECT_EQ(many.Size(), 40);
    EXPECT_EQ(many.Members()[3].value, JsonValue(-3));
    EXPECT_EQ(many.Members()[30].value, JsonValue(-30));
    EXPECT_EQ(many.Members()[39].key, "k39");
}

TEST(Json, ReadingTheWrongKindGivesTheFallback) {
    const JsonValue value = JsonValue::Parse("{\"big\":1e300,\"wide\":4294967296,\"text\":\"\xFF\"}");
    EXPECT_EQ(value["big"].AsInt64(-1), -1);
    // 4294967296 is 2^32; cutting it to 32 bits would give 0 instead of the fallback.
    EXPECT_EQ(value["wide"].AsInt(-1), -1);
    EXPECT_EQ(value["text"].AsString(), "\uFFFD");
    // Looking inside a string yields an absent value at each step, not an exception.
    EXPECT_EQ(value["text"]["inner"][3].AsOptionalString(), std::nullopt);
}

TEST(Json, RefusesBadDocuments) {
    for (const std::string& text : std::vector<std::string>{"", "{", R"({"a":})", "[1,]", "1 2", "1e999",
                                                            Repeated("[", 50000) + Repeated("]", 50000)}) {
        EXPECT_FALSE(JsonValue::TryParse(text)) << text.substr(0, 20);
    }
    using namespace std::string_literals;
    // These literals keep their zero bytes. A reader that stopped at the first one would accept
    // "{}" and miss what follows.
    for (const std::string& text : {"{}\0{\"coins\":9}"s, "1\0 2"s, "[1]\0"s, "\0"s, "\"a\0b\""s}) {
        EXPECT_FALSE(JsonValue::TryParse(text)) << text.substr(0, 20);
    }
    EXPECT_EQ(JsonValue::TryParse("[1] \r\n\t"), JsonValue::Parse("[1]"));
}

TEST(Json, SaysWhatIsWrongWithABadDocument) {
    // Only a part of each message is compared, after the fixed prefix, so the rest of the wording
    // may change.
    for (const auto& [text, fault] : std::vector<std::pair<std::string, std::string>>{
             {"", "no JSON found"},
             {"[1,]", "improper structure"},
             {"[1 22]", "improper structure"},
             {R"({"a" "bc"})", "improper structure"},
             {"[1] 2", "improper structure"},
             {"[tru]", "atom starting with the letter 't'"},
             {"[01]", "parsing a number"},
             {"[1.]", "parsing a number"},
             {R"(["\x"])", "parsing a string"},
             {"\"\x01\"", "unescaped characters"},
             {"\"abc", "never closed"},
         }) {
        EXPECT_THAT([&] { JsonValue::Parse(text); },
                    ThrowsMessage<DataError>(AllOf(StartsWith("Malformed JSON: "), HasSubstr(fault))))
            << text;
    }
}

TEST(Json, ReadsTheEdgesOfNumbersAndEscapesAsItMeansTo) {
    // A byte order mark before the document is skipped.
    EXPECT_EQ(JsonValue::Parse("\xEF\xBB\xBF [1]"), JsonValue::Parse("[1]"));
    // The escaped pair joins into one character, and a real too small for a double becomes 0. The
    // largest signed 64-bit integer stays exact.
    EXPECT_EQ(JsonValue::Parse(R"(["\ud83d\ude00", -0, 1e-400, 9223372036854775807, 18446744073709551615])").ToString(),
              "[\"\xF0\x9F\x98\x80\",0,0,9223372036854775807,1.8446744073709552e+19]");
    EXPECT_EQ(JsonValue::Parse("18446744073709551615").GetKind(), JsonValue::Kind::Real);
    // No record holds an integer beyond 64 bits, nor does the game write one; nor does any hold a lone half of a
    // surrogate pair or a real beyond a double.
    for (const std::string text : {"[18446744073709551616]", "-9223372036854775809", "[1e400]", "-1e309",
                                   R"("\ud800x")", R"("\udc00")", R"(["\ud800\u0041"])"}) {
        EXPECT_THAT([&] { JsonValue::Parse(text); }, ThrowsMessage<DataError>(StartsWith("Malformed JSON: "))) << text;
    }
}

TEST(Json, KeepsItsDepthLimitAndItsValuesAfterALargeDocument) {
    const auto nested = [](int depth) { return Repeated("[", depth) + Repeated("]", depth); };
    // Kept through all the parsing below, to show that later documents do not disturb its text.
    const JsonValue before = JsonValue::Parse(R"({"chef":"Ada \u00e9"})");
    // More than a reader keeps room for between documents.
    const std::string large = "[" + Repeated("\"lemon tart\",", 200000) + "0]";
    EXPECT_EQ(JsonValue::Parse(large).Size(), 200001);
    // The second round shows that a refused document does not spoil the next one.
    for (int round = 0; round < 2; ++round) {
        EXPECT_EQ(JsonValue::Parse(nested(200))[0][0].Size(), 1);
        EXPECT_THAT([&] { JsonValue::Parse(nested(201)); }, ThrowsMessage<DataError>("JSON is nested too deeply"));
        // Objects count towards the depth too: one around 200 arrays makes 201 levels.
        EXPECT_THAT([&] { JsonValue::Parse(R"({"a":)" + nested(200) + "}"); },
                    ThrowsMessage<DataError>("JSON is nested too deeply"));
    }
    EXPECT_EQ(before["chef"].AsString(), "Ada \u00e9");
}

TEST(Compression, RoundTripsAndRefusesDamageAndBombs) {
    // 16 characters 8192 times, 131072 bytes that pack very small, as a bomb does.
    const std::string plain = Repeated("soup of the day ", 8192);
    for (const auto& [compress, decompress] :
         {std::pair(&CompressZlib, &DecompressZlib), std::pair(&CompressBzip2, &DecompressBzip2)}) {
        const std::string packed = compress(plain);
        EXPECT_EQ(decompress(packed, plain.size()), plain);
        EXPECT_EQ(decompress(compress(""), 0), "");
        // The second argument is a limit on the unpacked size: exactly the size passes, one byte
        // less throws.
        EXPECT_THROW(decompress(packed, plain.size() - 1), DataError);
        EXPECT_THROW(decompress(packed.substr(0, packed.size() - 2), plain.size()), DataError);
        // Packed emptiness unpacks to nothing, as above, but no bytes at all are not a packed
        // text.
        EXPECT_THROW(decompress("", plain.size()), DataError);
        EXPECT_THROW(decompress("not compressed", plain.size()), DataError);
    }
}

TEST(Digest, MatchesThePublishedVectors) {
    EXPECT_EQ(ToHex(Sha1("abc")), "a9993e364706816aba3e25717850c26c9cd0d89d");
    EXPECT_EQ(ToHex(Sha256("abc")), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    EXPECT_EQ(Crc32("123456789"), 0xCBF43926);
    for (const auto& [plain, coded] : std::map<std::string, std::string>{
             {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}, {std::string(2, '\0'), "AAA="}}) {
        EXPECT_EQ(ToBase64(plain), coded);
        // A line break after the code is ignored, while missing, surplus or misplaced padding is
        // refused below.
        EXPECT_EQ(FromBase64(coded + "\n"), plain);
    }
    for (const char* text : {"Zg", "Z===", "Zg=a", "Zm9*", "===="}) {
        EXPECT_EQ(FromBase64(text), std::nullopt) << text;
    }
}
