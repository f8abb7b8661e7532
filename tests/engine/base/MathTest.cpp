/*
 * Checks rounding, rotations, field parsing, random numbers and the ordered containers. Rotations
 * are mostly checked by turning an axis or by reading the angles back, with a small tolerance. The
 * random tests seed the generator before each draw, so their outcome repeats.
 */
#include "engine/base/Math.h"

#include <gmock/gmock.h>

#include <climits>
#include <cmath>
#include <set>

#include "engine/base/Color.h"
#include "engine/base/OrderedMap.h"
#include "engine/base/OrderedSet.h"
#include "engine/base/Random.h"

using testing::ElementsAre;

namespace {

void ExpectNear(Vec3 actual, Vec3 expected) {
    // Angles are compared as plain numbers: 359.9999 and 0 count as far apart.
    EXPECT_LT(glm::distance(actual, expected), 1e-3f) << actual.x << " " << actual.y << " " << actual.z;
}

}  // namespace

TEST(Math, RoundsHalfToEvenAndSaturates) {
    EXPECT_EQ(RoundToInt(0.5), 0);
    EXPECT_EQ(RoundToInt(1.5), 2);
    EXPECT_EQ(RoundToInt(-2.5), -2);
    EXPECT_EQ(RoundToInt(1e30), INT_MAX);
    EXPECT_EQ(FloorToInt(-INFINITY), INT_MIN);
    EXPECT_EQ(CeilToInt(NAN), 0);
}

TEST(Math, TurnsLeftHandedInTheOrderZXY) {
    ExpectNear(FromEuler({0, 90, 0}) * Axis::kForward, Axis::kRight);
    ExpectNear(FromEuler({90, 0, 0}) * Axis::kForward, -Axis::kUp);
    // Right turns to up about Z, to forward about X and back to right about Y. The order X, Y, Z
    // would end at backward.
    ExpectNear(FromEuler({90, 90, 90}) * Axis::kRight, Axis::kRight);
    ExpectNear(ToEuler(FromEuler({-30, -90, 400})), {330, 270, 40});
    // Looking straight down, yaw and roll turn about the same line, so only their difference is
    // left: 50 - 20 = 30, given as yaw.
    ExpectNear(ToEuler(FromEuler({90, 50, 20})), {90, 30, 0});
    EXPECT_EQ(ToEuler(FromEuler({0, 360, 0})), Vec3(0));
    EXPECT_EQ(ToEuler(FromEuler({0, 90, 0})), Vec3(0, 90, 0));
}

TEST(Math, LooksAlongAnyDirection) {
    // The direction drops by the square root of 2 over a level distance of the same length, hence
    // a pitch of 45.
    ExpectNear(ToEuler(LookRotation({1, -std::sqrt(2.0f), 1})), {45, 45, 0});
    // Forward lies along the up direction here and below, which leaves the roll open, but the
    // result must still face the right way.
    ExpectNear(LookRotation(Axis::kUp) * Axis::kForward, Axis::kUp);
    ExpectNear(LookRotation(Axis::kRight, Axis::kRight) * Axis::kForward, Axis::kRight);
    EXPECT_EQ(LookRotation(Vec3(0)), Quat());
}

TEST(Math, ReadsFields) {
    Vec3 vector;
    EXPECT_TRUE(ParseField("1, 2", vector));
    // Two numbers leave z at 0, while a single one fills all three.
    EXPECT_EQ(vector, Vec3(1, 2, 0));
    EXPECT_TRUE(ParseField("2", vector));
    EXPECT_EQ(vector, Vec3(2));
    for (const char* text : {"", "1 2 3 4", "1 x"}) {
        EXPECT_FALSE(ParseField(text, vector)) << text;
    }

    Color color;
    EXPECT_TRUE(ParseField("#FF800040", color));
    // The last pair of digits is alpha, 0x40 = 64, which ToHex leaves out.
    EXPECT_EQ(color, Color::FromBytes(255, 128, 0, 64));
    EXPECT_EQ(color.ToHex(), "FF8000");
    EXPECT_TRUE(ParseField("cream 0.5", color));
    EXPECT_EQ(color, Color::Named("cream").WithAlpha(0.5f));
    for (const char* text : {"", "#12345", "#12345G", "noSuchColour", "cream x"}) {
        EXPECT_FALSE(ParseField(text, color)) << text;
    }
}

TEST(Random, RepeatsFromASeedAndLeavesOutTheUpperInteger) {
    const auto draw = [](int min, int max) {
        Random::Seed(7);
        std::vector<int> numbers(100);
        std::ranges::generate(numbers, [=] { return Random::Range(min, max); });
        return numbers;
    };
    const auto distinct = [](const std::vector<int>& numbers) { return std::set(numbers.begin(), numbers.end()); };
    // The width of this range does not fit in an int.
    EXPECT_EQ(draw(INT_MIN, INT_MAX), draw(INT_MIN, INT_MAX));
    EXPECT_THAT(distinct(draw(-1, 2)), ElementsAre(-1, 0, 1));
    // With the bounds swapped, the second one is still left out: 2 down to 0. Equal bounds give
    // that number.
    EXPECT_THAT(distinct(draw(2, -1)), ElementsAre(0, 1, 2));
    EXPECT_THAT(distinct(draw(4, 4)), ElementsAre(4));
    EXPECT_THAT(Random::NewGuid(),
                testing::MatchesRegex("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}"));
}

TEST(OrderedMap, KeepsInsertionOrderThroughChangesAndCopies) {
    OrderedMap<std::string, int> map{{"c", 1}, {"a", 2}, {"b", 3}};
    map.Set("c", 4);
    // Add refuses a key that is there and keeps its value, while Set replaces the value in place.
    EXPECT_FALSE(map.Add("b", 9));
    map.Remove("a");
    // A key removed and added again goes to the end, so the order is now c, b, a.
    map["a"] = 5;

    OrderedMap<std::string, int> copy;
    copy = map;
    map.RemoveIf([](const std::string&, int value) { return value > 3; });
    EXPECT_THAT(map.Keys(), ElementsAre("b"));
    EXPECT_THAT(copy.Keys(), ElementsAre("c", "b", "a"));
    EXPECT_EQ(copy.At("c"), 4);

    // The repeated 3 is dropped. Removing and adding it moves it behind 1 and 2.
    OrderedSet<int> set{3, 1, 3, 2};
    set.Remove(3);
    set.Add(3);
    EXPECT_THAT(set.ToVector(), ElementsAre(1, 2, 3));
}
