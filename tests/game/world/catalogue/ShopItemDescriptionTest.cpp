/*
 * Checks when a shop item is on offer, new and affordable, and that an item's description survives
 * being written and read again. The fixture loads theme tags with windows of time, and Tagged
 * makes an item that refers to them by id. The dates are passed in by the tests, so these results
 * do not hang on the clock. Whether an item is marked as new depends on the player's coins, level
 * and badges, which one test changes step by step.
 */
#include "game/world/catalogue/ShopItemDescription.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "engine/base/DataError.h"
#include "game/world/buildings/BuildingItemDescription.h"
#include "game/world/catalogue/ShopItemUtils.h"
#include "tests/support/PlayerFixture.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

class ShopItems : public PlayerFixture {
protected:
    ShopItems() {
        // The second window lies inside the first, so both are open in mid-March; the third and
        // fourth come later and are apart. One more tag has no times at all, and the last is open
        // at any time.
        GameData::Load(Theme(179001, "03-01", "04-01") + Theme(179002, "03-10", "03-20") +
                       Theme(179003, "05-01", "05-10") + Theme(179004, "06-01", "06-10") +
                       R"(<themeTag id="179005" name="Timeless"/>
                          <themeTag id="179006"><times><anyTime/></times></themeTag>)");
    }

    // The dates are month and day, as in "03-01", and are completed with the year 2025 that Day
    // uses as well.
    static std::string Theme(int id, std::string_view from, std::string_view to) {
        return fmt::format(R"(<themeTag id="{}" name="T"><times>
            <specificTime startDate="2025-{}T00:00:00Z" endDate="2025-{}T00:00:00Z"/></times></themeTag>)",
                           id, from, to);
    }

    static Ptr<ShopItemDescription> Tagged(std::initializer_list<int> tags) {
        std::string list;
        for (const int tag : tags) {
            list += fmt::format(R"(<themeTag id="{}"/>)", tag);
        }
        return GameData::Parse<ShopItemDescription>("<item><themeTags>" + list + "</themeTags></item>");
    }

    static DateTime Day(int month, int day) { return DateTime(2025, month, day); }
};

// Six tags give four groups: 179005 has no times and 42 is not loaded. On 15 March two windows are
// open, and the one that began later decides, ending on the 20th. On the 25th the first is left,
// with 7 days to 1 April. In mid-April none is open, and the June window is named rather than the
// nearer one in May.
TEST_F(ShopItems, TheWindowThatStartsLastIsChosenWhetherOpenComingOrPast) {
    const auto item = Tagged({179001, 179005, 179002, 179003, 179004, 42});
    EXPECT_EQ(item->GetTimeGroupDescriptions().size(), 4u);

    EXPECT_EQ(item->GetExpireTime(Day(3, 15)), Day(3, 20));
    EXPECT_EQ(item->GetAvailableTimeLeft(Day(3, 25)), TimeSpan::FromDays(7));
    EXPECT_FALSE(item->IsAvailableNow(Day(4, 15)));
    EXPECT_EQ(item->GetUpcomingAvailableTime(Day(4, 15)), Day(6, 1));
    EXPECT_EQ(item->GetIntroductionDate(Day(12, 1)), Day(6, 1));
}

// Counted from 1 March, the 21st is 20 days on and still new; the 22nd is exactly 21 days on and
// no longer is.
TEST_F(ShopItems, AnItemIsNewForTwentyOneDays) {
    EXPECT_TRUE(Tagged({179001})->IsNew(Day(3, 21)));
    EXPECT_FALSE(Tagged({179001})->IsNew(Day(3, 22)));
}

TEST_F(ShopItems, WithoutAnEndOrAnyTimesAnItemIsSimplyAvailable) {
    for (const auto& item : {Tagged({}), Tagged({179005}), Tagged({179006})}) {
        EXPECT_TRUE(item->IsAvailableNow(Day(1, 1)));
        EXPECT_FALSE(item->IsNew(Day(1, 1)));
        EXPECT_FALSE(item->GetAvailableTimeLeft(Day(1, 1)));
    }
}

TEST_F(ShopItems, OnlyAnUnseenItemThatCanBeBoughtIsNewAndAffordable) {
    const auto lamp = GameData::Find<ShopItemDescription>(250006);
    const auto isNew = [&](ItemCategory category) {
        return Utils::ShopItemUtils::IsNewAndAffordable(category, ItemSubcategory::Any, *lamp);
    };
    // With enough coins and the badge in place, the level is all that still holds the lamp back.
    player.SetCoins(1000);
    player.UpdateBadgedItems({lamp->id}, {});
    int level = 0;
    // The level that is needed is written to the argument even though the answer is no.
    EXPECT_FALSE(lamp->IsLevelRequirementSatisfied(level));
    EXPECT_EQ(level, 2);
    EXPECT_FALSE(isNew(ItemCategory::Outdoor));

    player.SetLevel(player.GetNextLevel());
    EXPECT_TRUE(isNew(ItemCategory::Outdoor));
    EXPECT_FALSE(isNew(ItemCategory::Indoor));
    player.SetBadgedItemsViewed({lamp->id});
    EXPECT_FALSE(isNew(ItemCategory::Outdoor));
}

// The shop order of -1 and the empty requirements are left out when writing, and the unknown
// component is passed over when reading. The copy must still show no difference from the first.
TEST_F(ShopItems, ABuildingIsWrittenBackAndCompared) {
    const auto rug = GameData::Parse<BuildingItemDescription>(R"(
        <item sizeX="2" static="true" groundLayer="rug" category="Indoor" itemType="Limited" shopOrder="-1">
          <attributeTags><attributeTag name="NoGhost"/></attributeTags>
          <themeTags><themeTag id="179001"/></themeTags><appearRequirements/>
          <components><doorBuilding id="1"><block x="0" y="2"/></doorBuilding><unheardOf/></components>
        </item>)");
    const std::string written = GameData::Write(*rug, "item");
    EXPECT_THAT(written, Not(HasSubstr("shopOrder")));
    EXPECT_THAT(written, Not(HasSubstr("Requirements")));

    const auto copy = GameData::Parse<BuildingItemDescription>(written);
    EXPECT_THAT(GameData::Differences(*copy, *rug), ElementsAre());
    EXPECT_EQ(copy->groundLayer, GroundLayer::Rug);
    EXPECT_THAT(*copy->attributeTags, ElementsAre(AttributeTag::NoGhost));
    EXPECT_EQ(copy->GetDiffToolCategory(), "Indoor_Item");

    copy->themeTagGroup = nullptr;
    copy->isStatic = false;
    // The second argument is the old state and the first the new one: the rug's tag, as id and
    // name, turns into NULL.
    EXPECT_THAT(GameData::Differences(*copy, *rug),
                ElementsAre("themeTagList: 179001:T -> NULL", testing::StartsWith("isStatic")));
    // Names of tags are matched by case, so "noghost" is an error and not NoGhost.
    EXPECT_THROW(GameData::Parse<BuildingItemDescription>(
                     R"(<item><attributeTags><attributeTag name="noghost"/></attributeTags></item>)"),
                 DataError);
}

}  // namespace
