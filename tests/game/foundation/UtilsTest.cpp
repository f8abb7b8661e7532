/*
 * Checks helpers that mostly work on plain values: collections, integer boxes and ranges, codecs,
 * text, arithmetic, curves and random picks. Cases sit at the edges, such as ties, empty lists,
 * overflow, zero divisors and damaged input. Codecs are tested by exact output and by decoding
 * that output again, and random picks by gathering many draws and comparing the set of results.
 */
#include <gmock/gmock.h>

#include <climits>
#include <set>

#include "game/foundation/geometry/BezierUtils.h"
#include "game/foundation/geometry/Box3DInt.h"
#include "game/foundation/geometry/IterationUtilsInc.h"
#include "game/foundation/geometry/ZCurve.h"
#include "game/foundation/utils/CollectionUtils.h"
#include "game/foundation/utils/IapUtils.h"
#include "game/foundation/utils/MathUtils.h"
#include "game/foundation/utils/RLE.h"
#include "game/foundation/utils/RandomUtils.h"
#include "game/foundation/utils/StringUtils.h"

namespace {

using namespace testing;
using namespace Utils;

TEST(CollectionsTest, TheEarliestOfEqualKeysWins) {
    const std::vector<std::string> words = {"bb", "a", "cc", "d"};
    const auto length = [](const std::string& word) { return word.size(); };
    EXPECT_EQ(IListExtension::FindMin(words, length), "a");
    EXPECT_EQ(IListExtension::FindMax(words, length), "bb");
    EXPECT_THAT(IListExtension::FindMins(words, length), ElementsAre("a", "d"));
    EXPECT_EQ(IListExtension::FindMin(std::vector<std::string>(), length), "");
    // With each key at INT_MAX the result is the empty default although the list has entries, so
    // such a key cannot win here.
    EXPECT_EQ(ArrayUtils::FindSmallestInList(words, [](const std::string&) { return INT_MAX; }), "");
}

TEST(CollectionsTest, FiltersAndCombines) {
    const std::vector numbers = {6, 5, 4};
    const auto divides = [](int number, int divisor) { return number % divisor == 0; };
    // A number is listed once per divisor it satisfies: 6 fits both 2 and 3 and comes twice, 5
    // fits neither.
    EXPECT_THAT(IEnumerableExtensions::WhereAny(numbers, divides, std::vector{2, 3}), ElementsAre(6, 6, 4));
    EXPECT_THAT(IEnumerableExtensions::WhereAll(numbers, divides, std::vector{2, 3}), ElementsAre(6));
    EXPECT_THAT(IEnumerableExtensions::Join(std::vector{10, 20}, std::vector{1, 2}, std::plus()),
                ElementsAre(11, 12, 21, 22));
    // The result holds the members found in exactly one of the two sets, so the shared 2 drops
    // out.
    EXPECT_THAT(SetUtils::Product(std::set{1, 2}, std::set{2, 3}), ElementsAre(1, 3));
    std::vector shuffled = numbers;
    EXPECT_THAT(IListExtension::Shuffle(shuffled), UnorderedElementsAreArray(numbers));
}

TEST(LatticeTest, OnlyTheForwardRangeInSpaceRaisesItsBounds) {
    const auto x = [](int first, auto...) { return first; };
    // The forward range in three dimensions lifts its upper bound from -1 to 0 and so visits one
    // more value. The reverse range and the one in two dimensions keep the bounds they are given.
    EXPECT_THAT(IterationUtilsInc::Range(-3, -1, 0, 0, 0, 0, x), ElementsAre(-3, -2, -1, 0));
    EXPECT_THAT(IterationUtilsInc::RangeReverse(-3, -1, 0, 0, 0, 0, x), ElementsAre(-1, -2, -3));
    EXPECT_THAT(IterationUtilsInc::Range(-2, -1, 0, 1, x), ElementsAre(-2, -1, -2, -1));
    EXPECT_THAT(Box3DInt::Zero().Cells(), ElementsAre(Box3DInt::UnitBox()));
}

TEST(LatticeTest, BoxesIncludeTheirFarFaces) {
    const Box3DInt cell = Box3DInt::Create(2, 0, 5);
    EXPECT_THAT(cell.Points(), AllOf(SizeIs(8), Each(Truly([&](Point3DInt point) { return cell.Contains(point); }))));
    EXPECT_FALSE(cell.Contains({4, 0, 5}));
    // The box reaches from 1, 2, 3 to 5, 7, 9. Negation swaps the ends, so the far corner becomes
    // the new near one, and the size stays positive.
    EXPECT_EQ((-Box3DInt{1, 2, 3, 4, 5, 6}).ToString(), "(X,Y,Z) -5,-7,-9, (WxHxD) 4x5x6");
    EXPECT_EQ(Box3DInt::Union(Box3DInt::UnitBox(), cell), (Box3DInt{0, 0, 0, 3, 1, 6}));
    // A hull spans its points without adding a cell, so two points at the same y give a height of
    // 0.
    EXPECT_EQ(Box3DInt::Hull(Point3DInt{2, 0, 1}, Point3DInt{0, 0, 3}), (Box3DInt{0, 0, 1, 2, 0, 2}));
}

TEST(CodecsTest, InterleavesCoordinates) {
    // The code uses x and z and ignores y. The bits of 3 go to the even places (1 + 4) and those
    // of 5 to the odd ones (2 + 32), which gives 39.
    EXPECT_EQ((Point3DInt{3, 9, 5}).MortonCode2D(), 39);
    // Coordinates keep their low 16 bits, so 0x1ABCD returns as 0xABCD.
    EXPECT_THAT(Compression::ZCurve::Decode2D(Compression::ZCurve::Encode2D(0x1ABCD, 0xFFFF)), Pair(0xABCD, 0xFFFF));
}

TEST(CodecsTest, FoldsRunsAndUnfoldsThem) {
    using namespace Compression::RLE;
    // A set top bit marks a run and the low seven bits give a length. A run is folded when it is
    // longer than the minimum: with 2, the pair of threes joins the single 2 as three plain
    // elements, 0x03. One byte counts to 127 at most, so 300 becomes 127 + 127 + 46.
    const std::tuple<std::vector<int>, int, Index> cases[] = {{{1, 1, 1, 2, 3, 3}, 1, {0x83, 0x01, 0x82}},
                                                              {{1, 1, 1, 2, 3, 3}, 2, {0x83, 0x03}},
                                                              {{1, 2}, 0, {0x02}},
                                                              {{}, 1, {}},
                                                              {std::vector(300, 7), 1, {0xFF, 0xFF, 0xAE}}};
    for (const auto& [data, minRunLength, expected] : cases) {
        Index index;
        const std::vector<int> elements = Encode(data, index, minRunLength);
        EXPECT_EQ(index, expected);
        EXPECT_EQ(Decode(elements, index), data);
    }
    // A plain stretch that claims five elements yields the one there is, but a run with no element
    // left to repeat throws.
    EXPECT_THAT(Decode(std::vector{1}, {0x05}), ElementsAre(1));
    EXPECT_THROW(Decode(std::vector{1}, {0x05, 0x81}), std::out_of_range);
}

TEST(CodecsTest, ShortensIds) {
    EXPECT_EQ(MongoIdShortener::Encode("000000000000ffffffffffff"), "0000000001HvWXNAa7");
    EXPECT_EQ(MongoIdShortener::Decode("0000000001HvWXNAa7"), "000000000000ffffffffffff");
    // A wrong digit in a text of 12 characters gives no value, while a text of the wrong length
    // throws.
    EXPECT_EQ(MongoIdShortener::Encode("00000000000g"), std::nullopt);
    EXPECT_ANY_THROW(MongoIdShortener::Encode("abc"));
}

TEST(StringUtilsTest, WorksOnCharactersRatherThanBytes) {
    // Near opposites are listed together: # alone must stay, but # followed by U+20E3 goes whole,
    // and a joiner stays within a word but goes with an emoji.
    const std::pair<const char*, const char*> emoji[] = {
        {"Zoë🍕!", "Zoë!"},
        {"Ann👩‍🍳", "Ann"},                             // a joined emoji, with its joiner
        {"Tom👍🏽 ☕x", "Tom x"},                              // a skin tone, and an emoji of the basic plane
        {"❤️Mia", "Mia"},                                       // a pictograph in emoji style, with its selector
        {"🇪🇸Lola🏴󠁧󠁢󠁳󠁣󠁴󠁿", "Lola"},  // flags, by regions and by tags
        {"𠮷野家", "𠮷野家"},                                  // a rarer Chinese character
        {"𝒜lice 𐌰𐌱", "𝒜lice 𐌰𐌱"},                              // mathematical and historic letters
        {"No. #1 *", "No. #1 *"},                              // digits and signs that can start a keycap
        {"0\uFE0F\u20E3Jo#\u20E3", "Jo"},                      // keycaps, with and without their style, go whole
        {"1\uFE0E\u20E3Jo*\uFE0E\u20E3", "Jo"},                // and so do keycaps asked for in text style
        {"क्‍ष", "क्‍ष"},                      // a joiner within a word
        {"Bo\u200D🍳b", "Bob"},                                // a joiner that led into an emoji
        {"Li\uFE0Fz\uFE0E", "Liz"},                            // selectors that style no pictograph
        {"\u2615\uFE0E", ""},                                  // a pictograph asked for as text is still an emoji
    };
    for (const auto& [name, kept] : emoji) {
        EXPECT_EQ(StringUtils::RemoveEmojiCharacters(name), kept) << name;
    }
    const std::pair<const char*, const char*> names[] = {
        {" Zoë ", "Zoë"},
        {"\u00A0\u3000Mia\u2003", "Mia"},  // spaces of other scripts
        {"\u0085\u009F", ""},              // C1 controls
        {"\u200B\u2060\u00AD\u200E", ""},  // format characters
        {"\u200D\uFE0F", ""},              // a joiner and a selector left alone
        {"👩‍🍳\u200D", ""},         // what is left once the emoji are out
        {"\u3164\u115F", ""},              // fillers that show as nothing
        {"\u200Bक्\u200Dष", "क्\u200Dष"},    // a joiner within a word stays
        {"\u00A0क्\u200D", "क्\u200D"},      // and a half form's at its end
    };
    for (const auto& [typed, name] : names) {
        EXPECT_EQ(StringUtils::CleanTypedName(typed), name) << typed;
    }
    EXPECT_EQ(StringUtils::CapitalizeFirst("éclairs for two"), "Éclairs for two");
    EXPECT_EQ(StringUtils::CapitalizeFirst("ßa"), "SSa") << "a letter may become two";
    EXPECT_EQ(StringUtils::CapitalizeFirst(""), "");
    // Three edits suffice: k to s, é to i, and a final g. Counted in UTF-8 bytes it would be four,
    // as é takes two.
    EXPECT_EQ(StringUtils::ComputeLevenshteinDistance("kittén", "sitting"), 3);
    // A part that starts with a slash discards what came before it, and its own closing slash is
    // not doubled.
    EXPECT_EQ(PathExtensions::CombinePaths({"a", "/b/", "c", "d"}), "/b/c/d");
}

TEST(MathUtilsTest, HandlesTheEnds) {
    EXPECT_EQ(MathUtils::Modulo(-1, 4), 3);
    EXPECT_EQ(MathUtils::Modulo(5, 0), 5);
    // In C++ the remainder of INT_MIN by -1 is undefined, because the quotient does not fit an
    // int, so this case needs handling of its own.
    EXPECT_EQ(MathUtils::Modulo(INT_MIN, -1), 0);
    EXPECT_EQ(MathUtils::SafeAddIntValue(INT_MAX - 100, 1000), INT_MAX);
    EXPECT_EQ(MathUtils::SafeAddIntValue(INT_MIN + 100, -1000), INT_MIN);
    EXPECT_EQ(MathUtilsInc::ClampMagnitude(-7, 2, 5), -5);
    EXPECT_EQ(MathUtilsInc::ClampMagnitude(0, 2, 5), 2);
    EXPECT_NEAR(MathUtils::Angle360(Axis::kRight, Axis::kForward, Axis::kUp), 270, 0.01);
    // The nearest point on an endless line would be (5, 0, 0); the result stops at the end of the
    // segment.
    EXPECT_EQ(MathUtils::GetClosestPointOnLine({}, {2, 0, 0}, {5, 1, 0}), Vec3(2, 0, 0));
    EXPECT_EQ(IapUtils::GetMedianIapPricePoint({999, 199, 499}), 499);
    // An even count takes the mean of the middle two: (299 + 499) / 2 = 399.
    EXPECT_EQ(IapUtils::GetMedianIapPricePoint({999, 199, 499, 299}), 399);
}

TEST(BezierTest, FindsTheNearestPoint) {
    const std::array<Vec2, 4> curve = {{{0, 0}, {1, 2}, {3, 3}, {4, 2}}};
    EXPECT_NEAR(BezierUtils::NearestPointOnCurve({3.5f, 2}, curve).t, 0.8863f, 0.001f);
    for (const float t : {0.0f, 0.3f, 0.5f, 1.0f}) {
        EXPECT_NEAR(BezierUtils::NearestPointOnCurve(BezierUtils::Bezier(curve, t), curve).t, t, 0.001f);
    }
    EXPECT_EQ(BezierUtils::FindBezierPoint(0.5f, {{0, 0, 0}, {1, 2, 0}, {2, 0, 0}}), Vec3(1, 1, 0));
}

TEST(RandomUtilsTest, PicksByWeight) {
    using namespace RandomUtils;
    const auto outcomes = [](auto pick) {
        std::set<int> seen;
        // 200 draws make a missed result very unlikely: an entry with 1 of 6 shares stays unseen
        // with a chance below 1e-15. The set is sorted, so ElementsAre can compare it in order.
        for (int draw = 0; draw < 200; ++draw) {
            seen.insert(pick());
        }
        return seen;
    };
    EXPECT_THAT(outcomes([] { return PickRandomWeightEntry({0, 5, 0, 1}); }), ElementsAre(1, 3));
    // With 100 as second argument the weight 10 is not drawn and a weight of exactly 100 is. With
    // 0 below, an entry of weight 0 still stays out.
    EXPECT_THAT(outcomes([] { return PickRandomWeightEntry({10, 100, 100}, 100); }), ElementsAre(1, 2));
    EXPECT_THAT(outcomes([] { return PickRandomWeightEntry({0, 2, 3}, 0); }), ElementsAre(1, 2));
    // When nothing can be drawn the answer differs by function: index 0 here, -1 for floats and a
    // null pointer for an empty list of objects.
    EXPECT_EQ(PickRandomWeightEntry({0, 0}), 0);
    EXPECT_EQ(PickRandomWeightedFloats({0, 0}), -1);
    EXPECT_EQ(PickRandomWeightable(std::vector<Weightable*>()), nullptr);

    std::vector items = {1, 2, 3};
    // The bucket draws from the caller's own vector and uses it up, so items must outlive it. Once
    // the three values are gone, further draws give 0.
    RandomBucket bucket(items);
    EXPECT_THAT(outcomes([&] { return bucket.NextItem(); }), ElementsAre(0, 1, 2, 3));
    EXPECT_THAT(items, IsEmpty());
}

}  // namespace
