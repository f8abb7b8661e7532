/*
 * Runs one achievement of a chosen kind at a time against the game event bus and checks how far
 * each event moves it. Make loads a description with a single tier, adds the item to the player
 * and registers its listeners; the tests then send events through Bus and read the progress. The
 * target of 100000 is far above the numbers used, so completion and clamping stay out of the way.
 * Before a test makes a second achievement, it removes the listeners of the first and takes the
 * item from the player.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "game/foundation/shell/ZarvoConstants.h"
#include "game/orders/truck/FoodTruckComponent.h"
#include "game/production/foodbuildings/FoodBuildingComponent.h"
#include "game/production/products/ProductItem.h"
#include "game/quests/GameEventManager.h"
#include "game/quests/achievements/Achievement.h"
#include "game/quests/achievements/AchievementDescription.h"
#include "game/quests/achievements/AchievementItem.h"
#include "game/server/records/OrderNodes.h"
#include "game/world/buildings/BuildingItem.h"
#include "game/world/buildings/buildable/BuildableBuildingComponent.h"
#include "tests/support/PlayerFixture.h"

namespace {

constexpr int kItem = 900001;
constexpr int kTier = 900901;
constexpr int kBench = 250901;
constexpr int kSofa = 250902;
constexpr int kGriddle = 200001;
constexpr int kEverywhere = 250903;

/// One achievement of a kind, with a target that nothing reaches, fed by the bus.
class AchievementKinds : public PlayerFixture {
protected:
    AchievementKinds() {
        // The three buildings have different prices, so a coin total shows which building was
        // counted. The griddle is not defined here and comes from the game data already loaded.
        GameData::Load(fmt::format(R"(
            <buildingItem id="{}" name="ParkBench" category="Outdoor" sizeX="1" sizeY="1"><cost><coin amount="40"/></cost></buildingItem>
            <buildingItem id="{}" name="Sofa" category="Indoor" sizeX="1" sizeY="1"><cost><coin amount="70"/></cost></buildingItem>
            <buildingItem id="{}" name="WishingWell" category="Any" sizeX="1" sizeY="1"><cost><coin amount="5"/></cost></buildingItem>)",
                                   kBench, kSofa, kEverywhere));
    }

    // The item is looked up before it is added, so a player who still holds one would get the old
    // item with its old tier back. Callers therefore remove it before they ask for another kind.
    Achievement& Make(std::string_view kind, std::string_view attributes = "") {
        GameData::Load(fmt::format(R"(<achievementItem id="{}" name="Achievements">
                                        <{} id="{}" name="AchievementOrders1" group="Any" completeValue="100000" {}/>
                                      </achievementItem>)",
                                   kItem, kind, kTier, attributes));
        item = As<AchievementItem>(player.FindOrAddItem(kItem));
        item->RegisterAchievementListeners();
        return *item->Achievements().at(0);
    }

    Ptr<Item::BuildingItem> Building(int id) { return As<Item::BuildingItem>(Kind(id)->CreateItem()); }
    static GameEventManager& Bus() { return *GameEventManager::Instance(); }

    Ptr<AchievementItem> item;
};

TEST_F(AchievementKinds, BoughtBuildingsCountByCategory) {
    // The four numbers are the progress expected after buying that one building, as a count of
    // buildings or a sum of coins depending on the kind.
    struct Case {
        const char* kind;
        const char* attributes;
        int bench;
        int sofa;
        int griddle;
        int everywhere;
    };
    for (const Case& each : {
             // Without a category each building counts as one. With Indoor named, the sofa counts
             // and so does the well, whose category Any matches the filter. The Outdoor coin row
             // gives 40 for the bench and 5 for the well. The decor row counts the bench and the
             // sofa, but neither the griddle nor the well.
             Case{"buyBuildingAchievement", "", 1, 1, 1, 1},
             Case{"buyBuildingAchievement", R"(category="Indoor")", 0, 1, 0, 1},
             Case{"buyBuildingSpendCoinAchievement", R"(category="Outdoor")", 40, 0, 0, 5},
             Case{"buyDecorSpendCoinAchievement", "", 40, 70, 0, 0},
         }) {
        SCOPED_TRACE(fmt::format("{} {}", each.kind, each.attributes));
        for (const auto& [id, expected] :
             {std::pair{kBench, each.bench}, std::pair{kSofa, each.sofa}, std::pair{kGriddle, each.griddle},
              std::pair{kEverywhere, each.everywhere}}) {
            player.RemoveItem(kItem, 1);
            Achievement& achievement = Make(each.kind, each.attributes);
            Bus().NotifyBuildingItemPurchased(Building(id));
            EXPECT_EQ(achievement.ProgressValue(), expected) << id;
            // Unhooks this achievement so that the next purchase on the shared bus does not reach
            // it.
            achievement.RemoveListeners();
        }
    }
}

TEST_F(AchievementKinds, ASinglePurchaseCountsItsCoinsForDecorWhateverItsCategory) {
    Achievement& achievement = Make("buyDecorSpendCoinAchievement");
    // The griddle adds nothing to decor through the ordinary purchase event, yet its full coin
    // cost counts when it arrives as a single purchase.
    Bus().NotifySinglePurchaseBuildingItemPurchased(Building(kGriddle));
    EXPECT_EQ(achievement.ProgressValue(), Kind(kGriddle)->GetCoinCost());
    EXPECT_THAT(journal.TakeMethods(), testing::Contains("ReportAchievementProgress"));
}

TEST_F(AchievementKinds, DishesCountFromKitchensUnlessAnotherCategoryIsNamed) {
    const Ptr<Item::BuildingItem> griddle = Building(kGriddle);
    auto* kitchen = griddle->FindComponent<Item::FoodBuildingComponent>();
    Achievement& kitchens = Make("claimProductAchievement");
    Bus().NotifyProductClaimed(kitchen, nullptr);
    EXPECT_EQ(kitchens.ProgressValue(), 1);
    kitchens.RemoveListeners();

    player.RemoveItem(kItem, 1);
    // The same kitchen and the same event now give 0, because a named category takes the place of
    // the kitchen default.
    Achievement& outdoors = Make("claimProductAchievement", R"(category="Outdoor")");
    Bus().NotifyProductClaimed(kitchen, nullptr);
    EXPECT_EQ(outdoors.ProgressValue(), 0);
}

TEST_F(AchievementKinds, MasteredDishesAreRecountedAtEachStar) {
    auto& pancakes = *As<ProductItem>(player.FindOrAddItem(62001));
    auto& eggs = *As<ProductItem>(player.FindOrAddItem(62002));
    auto& waffles = *As<ProductItem>(player.FindOrAddItem(62003));
    // Level indexes start at zero, so index 2 already meets level 3. Pancakes and eggs qualify and
    // the waffles do not.
    pancakes.SetLevelIndex(2);
    eggs.SetLevelIndex(3);
    Achievement& mastered = Make("masterProductAchievement", R"(level="3")");
    // The event names the waffles, which are not mastered, yet the progress becomes 2. The event
    // sets off a recount over the player's products and does not add one for its own product.
    Bus().NotifyMasteryLevelEarned(&waffles);
    EXPECT_EQ(mastered.ProgressValue(), 2);
    mastered.RemoveListeners();

    player.RemoveItem(kItem, 1);
    Achievement& earned = Make("earnMasteryLevelAchievement");
    Bus().NotifyMasteryLevelEarned(&waffles);
    // This kind adds one for each event, whatever star the dish has reached.
    Bus().NotifyMasteryLevelEarned(&eggs);
    EXPECT_EQ(earned.ProgressValue(), 2);
}

TEST_F(AchievementKinds, EachUnwrappedUpgradeOfTheFoodTruckCounts) {
    Item::BaseItem* truck = player.FindOrAddItem(ZarvoConstants::FOOD_TRUCK_BUILDING_ID);
    auto* construction = truck->FindComponent<Item::BuildableBuildingComponent>();
    Achievement& upgrades = Make("levelUpFoodTruckAchievement");
    // Progress is the truck's level less one, so level 1 gives 0 and level 4 gives 3. Going back
    // to level 3 would give 2, but progress does not fall and stays at 3.
    for (const auto& [level, progress] : {std::pair{1, 0}, std::pair{4, 3}, std::pair{3, 3}}) {
        FoodTruckBuildingComponentNode record;
        record.level = level;
        truck->FindComponent<Item::FoodTruckComponent>()->ReadSaveData(record);
        // The new level is read from the record first, since the progress is taken from the truck
        // when the unpacking event fires.
        construction->BuildingUnpackedEvent.Fire(construction);
        EXPECT_EQ(upgrades.ProgressValue(), progress) << level;
    }
}

}  // namespace
