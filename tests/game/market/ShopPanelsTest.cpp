/*
 * Checks what the shop's panels list and in what order, that buildings with levels have a card
 * text, and that received buildings lead to their shelves. The panel tests build a panel that is
 * never shown and call SortAndFilterShopItems directly, which returns the number listed and leaves
 * the items in ShopItems. The clock stands still for them, because theme windows decide what is on
 * sale and what is new. The reward test uses the plain menu fixture and works by taps instead.
 */
#include <gmock/gmock.h>

#include "engine/base/Clock.h"
#include "engine/scene/Scenes.h"
#include "engine/text/TextTable.h"
#include "game/items/rewards/LootCoinReward.h"
#include "game/items/rewards/LootItemReward.h"
#include "game/market/shop/ShowShopItemCategoriesMenu.h"
#include "game/market/shop/info/FunctionalItemInfo.h"
#include "game/market/shop/panels/RoomShopPanels.h"
#include "game/market/shop/panels/ShopPanel.h"
#include "game/world/buildings/BuildingItemDescription.h"
#include "game/world/catalogue/ShopItemDatabase.h"
#include "game/world/catalogue/ShopItemDescription.h"
#include "tests/support/MenuFixture.h"

namespace {

using testing::ElementsAre;

constexpr int kStreetLamp = 250006;

/// On Monday, 2 June 2025, for a player on level 1, in a category of their own.
constexpr std::string_view kShelf = R"(
  <themeTag id="179801" name="SinceLastWeek"><times><specificTime startDate="2025-05-28T00:00:00Z"/></times></themeTag>
  <buildingItem id="259201" name="ReachedPermanent" category="FurColor" itemType="Permanent" shopOrder="1">
    <cost/></buildingItem>
  <buildingItem id="259202" name="ReachedLimited" category="FurColor" itemType="Limited" shopOrder="5">
    <cost/></buildingItem>
  <buildingItem id="259203" name="ReachedNew" category="FurColor" itemType="Permanent" shopOrder="9">
    <cost/><themeTags><themeTag id="179801"/></themeTags></buildingItem>
  <buildingItem id="259204" name="AtTwelveLimitedAndNew" category="FurColor" itemType="Limited" shopOrder="0">
    <cost/><themeTags><themeTag id="179801"/></themeTags>
    <requirements><playerLevelRequirement level="12"/></requirements></buildingItem>
  <buildingItem id="259205" name="AtFive" category="FurColor" itemType="Permanent" shopOrder="100">
    <cost/><requirements><playerLevelRequirement level="5"/></requirements></buildingItem>
  <buildingItem id="259206" name="AtFiveEarlier" category="FurColor" itemType="Permanent" shopOrder="50">
    <cost/><requirements><playerLevelRequirement level="5"/></requirements></buildingItem>
  <buildingItem id="259207" name="AtThree" category="FurColor" itemType="Permanent" shopOrder="200">
    <cost/><requirements><playerLevelRequirement level="3"/></requirements></buildingItem>
  <buildingItem id="259208" name="NotForSale" category="FurColor" itemType="None"><cost/></buildingItem>
  <buildingItem id="259209" name="NotSold" category="FurColor" itemType="Permanent"/>)";

class ShopPanelsTest : public MenuFixture {
protected:
    ShopPanelsTest() { Clock::Freeze(DateTime(2025, 6, 2, 10, 0, 0)); }
    ~ShopPanelsTest() override { Clock::Reset(); }

    /// A panel that has never been shown.
    template <class Panel>
    Panel& Unshown(const std::string& contents) {
        // Built inactive, so nothing a panel does on being shown runs before the test's own calls;
        // the search has to include inactive objects or it would find none.
        return *Build("<object name='Shelf' active='false'>" + contents + "</object>")
                    .GetInChildren<Panel>(Inactive::Include);
    }

    static std::vector<std::string> Names(const ShopPanel& panel) {
        std::vector<std::string> names;
        for (const ShopItemDescription* item : panel.ShopItems()) {
            names.push_back(item->Name());
        }
        return names;
    }
};

TEST_F(ShopPanelsTest, WhatIsInReachComesFirstThenWhatIsLimitedOrNewThenTheLowerLevel) {
    GameData::Load(kShelf);
    ShopPanel& panel = Unshown<ShopPanel>("<BuildingShopPanel category='FurColor'/>");
    // Seven of the nine: NotForSale has the item type None and NotSold has no cost.
    EXPECT_EQ(panel.SortAndFilterShopItems(), 7);
    // At level 1 the first three are in reach. ReachedPermanent has the lowest shopOrder of them,
    // 1, yet comes last, as it is neither limited nor new. AtTwelveLimitedAndNew leads the rest
    // for the same reason, in spite of its level. AtThree beats both level 5 items even with
    // shopOrder 200, and these two, equal in level, fall back on shopOrder, 50 before 100.
    EXPECT_THAT(Names(panel), ElementsAre("ReachedLimited", "ReachedNew", "ReachedPermanent", "AtTwelveLimitedAndNew",
                                          "AtThree", "AtFiveEarlier", "AtFive"));
}

TEST_F(ShopPanelsTest, AConstructionPanelWithoutASubTabListsWhatTheBaseRuleAllows) {
    ConstructionShopPanel& panel = Unshown<ConstructionShopPanel>(R"(
        <ConstructionShopPanel category="Construction" tabs="@DoorsTab, @WindowsTab"/>
        <object name="DoorsTab"><DecorBuildingShopTab subcategory="Doors"/></object>
        <object name="WindowsTab"><DecorBuildingShopTab subcategory="Windows"/></object>)");
    // The rule is spelled out here again, so the expected number follows the loaded catalogue and
    // is not tied to its size. The date is the frozen one and has to change with it.
    const auto isListed = [](const ShopItemDescription* item) {
        const bool isForSale = item->itemTypeTag == ItemTypeTag::Limited || item->itemTypeTag == ItemTypeTag::Permanent;
        return item->category == ItemCategory::Construction && isForSale && item->IsPurchasable() &&
               item->IsAvailableNow(DateTime(2025, 6, 2, 10, 0, 0)) && item->AreAppearRequirementsSatisfied();
    };
    const auto& all = ShopItemDatabase::Instance().ShopItemDescriptions();
    const auto listed = static_cast<int>(std::ranges::count_if(all, isListed));
    const auto doors = std::ranges::count_if(all, [&](const ShopItemDescription* item) {
        return isListed(item) && item->subcategory == ItemSubcategory::Doors;
    });
    // If doors were all there is, a panel that wrongly kept to its first tab would give the same
    // number and pass.
    ASSERT_GT(listed, doors);

    panel.SetFilter("", false);
    EXPECT_EQ(panel.SortAndFilterShopItems(), listed);
}

TEST_F(ShopPanelsTest, EveryBuildingWithLevelsHasAnInformationCard) {
    int cards = 0;
    for (const ShopItemDescription* item : ShopItemDatabase::Instance().ShopItemDescriptions()) {
        if (const std::optional<FunctionalItemInfo> functional = FunctionalItemInfo::Of(*item)) {
            const std::string card = "FunctionalItemDescription" + functional->levels.front()->Name();
            EXPECT_TRUE(TextTable::Has(card)) << card;
            ++cards;
        }
    }
    // Without this, a catalogue in which Of finds nothing would pass with no card looked up.
    EXPECT_GT(cards, 0);
}

using RewardPointerTest = MenuFixture;

TEST_F(RewardPointerTest, PointsFromTheBuildingsReceivedToTheirShelves) {
    int discarded = 0;
    const auto discard = [&] { ++discarded; };
    // Coins have no shelf, so no menu is made and the callback runs inside the call.
    EXPECT_FALSE(ShowShopItemCategoriesMenu::TryCreate({Make<LootCoinReward>(5)}, discard));
    EXPECT_EQ(discarded, 1) << "with no building the flow goes straight on";

    // The coin reward stays in the list to show that it adds no shelf next to the lamp's.
    const LootRewards rewards = {Make<LootCoinReward>(5),
                                 Make<LootItemReward>(GameData::Find<ItemDescription>(kStreetLamp), 1)};
    ShowShopItemCategoriesMenu* menu = ShowShopItemCategoriesMenu::TryCreate(rewards, discard);
    ASSERT_TRUE(menu);
    Run(0.5);
    const SceneObject* grid = Scenes::Find("ShowShopItemCategoriesMenu/Shelves/View/Grid");
    ASSERT_TRUE(grid);
    EXPECT_EQ(grid->Children().size(), 1u) << "one shelf, and none of the samples";
    EXPECT_EQ(TextOf("ShowShopItemCategoriesMenu/Shelves/View/Grid"), "Outdoor");
    Tap("ShowShopItemCategoriesMenu/Buttons/Later");
    // One call from the first attempt and one from Later, so making the menu did not call it.
    EXPECT_EQ(discarded, 2);
    EXPECT_FALSE(IsShown("ShowShopItemCategoriesMenu"));
}

}  // namespace
