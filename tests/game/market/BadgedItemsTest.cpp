/*
 * Checks how a player's shop badges come and go: levels and theme windows earn them, sightings
 * mark them seen, and a refresh drops those that have lapsed. The fixture stops the clock, loads a
 * small catalogue, adds a BadgedItemManager and empties the journal before a test begins. The
 * tests then change level, time or badges and read the result as state from the player and as ids
 * from the journal. Reading the journal empties it, so the order of the checks matters.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include <string>
#include <string_view>

#include "engine/base/Clock.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/SceneObject.h"
#include "game/items/levels/LevelDatabase.h"
#include "game/market/shop/badges/BadgedItemManager.h"
#include "game/market/shop/badges/ViewedBadgedItemCache.h"
#include "tests/support/PlayerFixture.h"

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Not;

constexpr int kAtSeven = 259101;
constexpr int kAtEight = 259102;
constexpr int kSecondAtEight = 259103;
constexpr int kClosed = 259104;
constexpr int kOpeningTomorrow = 259105;
constexpr int kGone = 259199;
constexpr int kLastWeek = 179801;
constexpr int kFromTomorrow = 179802;

/// Last week's theme, and one that starts tomorrow, on Monday, 2 June 2025.
constexpr std::string_view kThemes = R"(
  <themeTag id="179801" name="LastWeek">
    <times><specificTime startDate="2025-05-20T00:00:00Z" endDate="2025-06-01T00:00:00Z"/></times>
  </themeTag>
  <themeTag id="179802" name="FromTomorrow">
    <times><specificTime startDate="2025-06-03T00:00:00Z" endDate="2025-06-10T00:00:00Z"/></times>
  </themeTag>)";

/// The first copy at level 3, the second at level 8.
constexpr std::string_view kSecondCopyAtEight = R"(
    <requirements>
      <itemCountBasedRequirement itemId="259103">
        <entry itemCount="1"><playerLevelRequirement level="3"/></entry>
        <entry itemCount="2"><playerLevelRequirement level="8"/></entry>
      </itemCountBasedRequirement>
    </requirements>)";

std::string AtLevel(int level) {
    return fmt::format(R"(<requirements><playerLevelRequirement level="{}"/></requirements>)", level);
}

std::string InTheme(int themeId) {
    return fmt::format(R"(<themeTags><themeTag id="{}"/></themeTags>)", themeId);
}

/// The themes, and limited outdoor ornaments of 40 coins each that levels and themes put up for sale.
std::string Records() {
    struct Ornament {
        int id;
        std::string_view name;
        // Owns its text, because AtLevel and InTheme return temporaries that a view would outlive.
        std::string unlockedBy;
    };
    const Ornament ornaments[] = {
        {kAtSeven, "AtSeven", AtLevel(7)},
        {kAtEight, "AtEight", AtLevel(8)},
        {kSecondAtEight, "SecondAtEight", std::string(kSecondCopyAtEight)},
        {kClosed, "Closed", InTheme(kLastWeek)},
        {kOpeningTomorrow, "OpeningTomorrow", InTheme(kFromTomorrow)},
    };
    std::string records(kThemes);
    for (const Ornament& ornament : ornaments) {
        records += fmt::format(R"(
  <buildingItem id="{}" name="{}" category="Outdoor" subcategory="Decorations" itemType="Limited">
    <cost><coin amount="40"/></cost>
    {}
  </buildingItem>)",
                               ornament.id, ornament.name, ornament.unlockedBy);
    }
    return records;
}

class BadgedItemsTest : public PlayerFixture {
protected:
    BadgedItemsTest() {
        Clock::Freeze(DateTime(2025, 6, 2, 10, 0, 0));
        GameData::Load(Records());
        manager = SceneObject::Create("Ground")->Add<BadgedItemManager>();
        journal.TakeEntries();
    }
    // The clock is shared by the whole program, so a frozen time would leak into later tests.
    ~BadgedItemsTest() override { Clock::Reset(); }

    void ReachLevel(int level) { player.SetLevel(LevelDatabase::Instance().GetLevelDescriptionFromLevel(level)); }

    bool IsBadged(int id) { return player.IsBadgedItem(id); }
    bool IsUnseen(int id) { return player.IsBadgedItemUnviewed(id); }

    /// The ids of one list over every "UpdateBadgeStates" since the last call.
    std::vector<int> Journalled(const char* list) {
        std::vector<int> ids;
        // Takes the whole journal, whichever list is asked for: after a call for "unviewIds" the
        // "removeIds" of the same entries are lost, so two lists of one step cannot be read by two
        // calls.
        for (const JsonValue& entry : journal.TakeEntries()) {
            for (const JsonValue& id : entry[list].Items()) {
                ids.push_back(id.AsInt());
            }
        }
        return ids;
    }

    Ref<BadgedItemManager> manager;
};

TEST_F(BadgedItemsTest, ALevelBadgesWhatItUnlocksAndWhatAnEarlierOneUnlockedStaysUntilSeen) {
    ReachLevel(7);
    EXPECT_TRUE(IsUnseen(kAtSeven));
    EXPECT_FALSE(IsBadged(kAtEight));
    EXPECT_THAT(Journalled("unviewIds"), Contains(kAtSeven));

    ReachLevel(8);
    // The badge from level 7 is still there because nothing has marked it seen. SecondAtEight
    // counts too, although its first copy was open from level 3: the second copy is what level 8
    // adds.
    for (const int id : {kAtSeven, kAtEight, kSecondAtEight}) {
        EXPECT_TRUE(IsUnseen(id)) << id;
    }
    EXPECT_THAT(Journalled("unviewIds"), Not(Contains(kAtSeven)));

    player.SetBadgedItemsViewed({kAtSeven, kAtEight});
    EXPECT_THAT(Journalled("viewIds"), ElementsAre(kAtSeven, kAtEight));
    // The next level clears the badges already seen; SecondAtEight was left out of the viewed list
    // above and keeps its own.
    ReachLevel(9);
    EXPECT_FALSE(IsBadged(kAtSeven));
    EXPECT_FALSE(IsBadged(kAtEight));
    EXPECT_TRUE(IsUnseen(kSecondAtEight));
    EXPECT_THAT(Journalled("removeIds"), testing::IsSupersetOf({kAtSeven, kAtEight}));
}

TEST_F(BadgedItemsTest, BadgesOfWhatIsGoneAreDroppedSeenOrNot) {
    // Three ways to lose a badge: no such item, a theme that ended on 1 June, and an item seen but
    // locked, as this test never raises the player's level.
    player.UpdateBadgedItems({kGone, kClosed, kAtEight}, {});
    player.SetBadgedItemsViewed({kAtEight});
    journal.TakeEntries();
    manager->RefreshBadgedItems();
    EXPECT_FALSE(IsBadged(kGone));
    EXPECT_FALSE(IsBadged(kClosed));
    EXPECT_FALSE(IsBadged(kAtEight)) << "seen, and unlocked at no level of the player's";
    EXPECT_THAT(Journalled("removeIds"), testing::UnorderedElementsAre(kGone, kClosed, kAtEight));

    manager->RefreshBadgedItems();
    EXPECT_THAT(journal.TakeMethods(), testing::IsEmpty()) << "a refresh that changes nothing";
}

TEST_F(BadgedItemsTest, WhatComesIntoTheShopIsBadgedWhenItsWindowOpens) {
    manager->RefreshBadgedItems();
    EXPECT_FALSE(IsBadged(kOpeningTomorrow));
    // 10:00 plus 15 hours is 01:00 on 3 June, an hour after the window opens. No refresh is called
    // from here on, so the badge has to come out of the frames alone.
    Clock::Advance(TimeSpan::FromHours(15));
    for (int frame = 0; frame < 3; ++frame) {
        FrameLoop::Step();
    }
    EXPECT_TRUE(IsUnseen(kOpeningTomorrow));
}

TEST_F(BadgedItemsTest, ACellsSightingsAreMarkedSeenAtOnce) {
    player.UpdateBadgedItems({kAtSeven, kAtEight}, {});
    journal.TakeEntries();
    ViewedBadgedItemCache cache;
    EXPECT_TRUE(cache.CanAddViewedItemId(kAtSeven));
    cache.AddViewedItemId(kAtSeven);
    EXPECT_FALSE(cache.CanAddViewedItemId(kAtSeven));
    EXPECT_FALSE(cache.CanAddViewedItemId(kGone)) << "no badge";
    cache.ApplyViewedItemIds();
    // The first call empties the cache; a repeat that did anything would show up below as a second
    // "UpdateBadgeStates".
    cache.ApplyViewedItemIds();
    EXPECT_FALSE(IsUnseen(kAtSeven));
    EXPECT_TRUE(IsUnseen(kAtEight));
    EXPECT_THAT(journal.TakeMethods(), ElementsAre("UpdateBadgeStates")) << "an empty cache journals nothing";

    // The player journals this call even for an id already seen, so it is the cache that has to
    // keep needless calls away.
    player.SetBadgedItemsViewed({kAtSeven});
    EXPECT_THAT(journal.TakeMethods(), ElementsAre("UpdateBadgeStates")) << "even when nothing was left to see";
}

}  // namespace
