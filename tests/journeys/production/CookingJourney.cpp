/*
 * Plays cooking at the griddle and the juice stand through the running game, from the tap on Cook
 * to the dishes in the fridge. CookingJourney reaches the building, its queue and its looks, and
 * narrows the journal to the commands about cooking. The tests skip game time in units of one
 * dish's cooking time and then compare the dishes shown, the player's goods and the journaled
 * commands. Several of them restart the game or quit it, to see that the queue and its results are
 * kept.
 */
#include <gmock/gmock.h>

#include <algorithm>

#include "engine/scene/SceneObject.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Widget.h"
#include "game/foundation/time/DateTimeManager.h"
#include "game/items/LocalPlayer.h"
#include "game/items/storage/IngredientStorage.h"
#include "game/production/ProductionRequirements.h"
#include "game/production/foodbuildings/FoodBuildingComponent.h"
#include "game/production/foodbuildings/FoodBuildingLocal.h"
#include "game/production/foodbuildings/menus/FoodBuildingMenu.h"
#include "game/production/products/ProductItem.h"
#include "game/ui/flying/FlyIcon.h"
#include "game/world/buildings/Building.h"
#include "game/world/buildings/BuildingItem.h"
#include "game/world/buildings/BuildingManager.h"
#include "game/world/buildings/buildable/BuildableBuildingComponent.h"
#include "tests/support/Journey.h"
#include "tools/drive/Unfinished.h"

namespace {

using testing::ElementsAre;
using testing::EndsWith;

constexpr int kGriddle = 200001;
constexpr int kJuiceStand = 200002;
constexpr int kFun = 41001;
constexpr int kFlour = 41101;
constexpr int kPancakes = 42001;
constexpr int kPancakesProduct = 62001;
constexpr int kBerryStackProduct = 62004;
constexpr int kFridge = 142003;
constexpr double kCookSeconds = 10;

class CookingJourney : public Journey {
protected:
    // Looks the building up anew at each call, as Queue does through it, so both can be used after
    // a restart, when a reference kept from before would no longer hold.
    static Building& Griddle() { return *BuildingManager::Instance()->GetBuildingWithId(kGriddle); }
    static Item::FoodBuildingComponent& Queue() {
        return *Griddle().baseItem->FindComponent<Item::FoodBuildingComponent>();
    }
    // The name of the object that stands for the building now. The tests match its end, as in
    // "Level1Busy" while it cooks and "Level2" after an upgrade.
    static std::string Look() { return Griddle().Content()->Name(); }

    int DishesShown() const { return game.Object("CompletedDishes").ChildCount(); }

    // Opens the menu by a tap on the griddle and leaves it open, so a test that needs the world
    // again has to close it first. A tap on Cook need not lead to a dish: a full queue or missing
    // ingredients stop it.
    void CookPancakes(int count) {
        game.Tap("PancakeGriddle");
        for (int i = 0; i < count; ++i) {
            game.Tap("Pancakes/Cook");
        }
    }

    /// Without what other features journal meanwhile.
    std::vector<std::string> TakeCookingMethods() {
        std::vector<std::string> methods = TakeMethods();
        // "Product" is also found in "StartProduction" and its kind, so one search keeps those and
        // "LevelUpProduct". The two methods named here lack the word and are kept by name.
        // Whatever is dropped is gone from the journal as well.
        std::erase_if(methods, [](const std::string& method) {
            return method.find("Product") == std::string::npos && method != "PurchaseStackableItems" &&
                   method != "IncreaseCapacity";
        });
        return methods;
    }
};

TEST_F(CookingJourney, TwoDishesAreCookedCollectedAndSaved) {
    EnterWorld();
    const int flour = Player().GetItemCount(kFlour);
    CookPancakes(2);
    // Short enough to catch the ingredients in flight: two icons for each dish, on their way to
    // the slots 00 and 01.
    game.Wait(0.15);
    std::vector<std::string> targets;
    for (const FlyIcon* icon : FindAllInScene<FlyIcon>()) {
        targets.push_back(icon->Target()->Name());
    }
    EXPECT_THAT(targets, testing::UnorderedElementsAre("00", "00", "01", "01"));
    EXPECT_TRUE(game.Shows("00/ActiveSlot") && game.Shows("01/WaitingSlot") && game.Shows("02/EmptySlot"));
    EXPECT_THAT(Look(), EndsWith("Level1Busy"));
    game.Tap("FoodBuildingMenu/Close");
    EXPECT_FALSE(Requirements::ProductCompletedRequirement().IsSatisfied());

    // The dishes cook one after the other, so two of them need twice the time, 20 seconds.
    game.Skip(2 * kCookSeconds);
    EXPECT_EQ(DishesShown(), 2);
    EXPECT_THAT(Look(), EndsWith("Level1"));
    // Asks for a finished dish at the building on one given cell, and is given the griddle's own
    // position.
    Requirements::FoodBuildingHasCompletedProductRequirement onItsCell;
    onItsCell.gridX = Griddle().Position().x;
    onItsCell.gridY = Griddle().Position().y;
    EXPECT_TRUE(onItsCell.IsSatisfied() && Requirements::ProductCompletedRequirement().IsSatisfied());

    game.Tap("PancakeGriddle");
    game.Tap("CompletedDishes");
    EXPECT_EQ(DishesShown(), 0);
    EXPECT_FALSE(game.Shows("FoodBuildingMenu"));
    game.WaitUntil([] { return Player().GetPendingLootRewards().empty(); }, "the icons");
    EXPECT_THAT(TakeCookingMethods(), ElementsAre("StartProduction", "StartProduction", "CompleteProduction",
                                                  "CompleteProduction", "CollectProduction", "CollectProduction"));

    // What follows is read after a restart and so proves that it was saved: two pancakes gained,
    // one flour spent and one experience earned for each dish.
    RestartIntoWorld();
    EXPECT_EQ(Player().GetItemCount(kPancakes), 2);
    EXPECT_EQ(Player().GetItemCount(kFlour), flour - 2);
    EXPECT_EQ(Player().Exp(), 2);
    EXPECT_EQ(Item::IngredientStorage::FindStorage(Player(), kFridge)->GetContainedCount(), 2);
}

TEST_F(CookingJourney, TheMenuKnowsWhichDishComesNext) {
    EnterWorld({.level = 6});
    // The menu object exists before it is opened, but it has no upcoming dish to name until it has
    // been shown.
    EXPECT_EQ(Menus::foodBuildingMenu->FindUpcomingProduct(), nullptr) << "nothing is shown yet";
    game.Tap("PancakeGriddle");
    ASSERT_TRUE(game.Shows("BerryStack/Reason"));
    const FoodBuildingProductDescription* next = Menus::foodBuildingMenu->FindUpcomingProduct();
    ASSERT_TRUE(next);
    EXPECT_EQ(next->ProductId(), kBerryStackProduct);
}

TEST_F(CookingJourney, GemsBuyIngredientsTimeAndRoom) {
    EnterWorld(
        {.cash = 20, .prepare = [](LocalPlayer& player) { player.RemoveItem(kFun, player.GetItemCount(kFun)); }});
    CookPancakes(1);
    game.Tap("NotEnoughProductsMenu/Buy");
    // The gems go from 20 to 19 for the ingredients, to 18 for the skipped time and to 13 for the
    // new slot. Cooking starts by itself after the purchase, without another tap on Cook.
    EXPECT_EQ(Player().Cash(), 19);
    game.Tap("ActiveSlot/Skip");
    EXPECT_EQ(Player().Cash(), 18);
    game.Tap("03/ExpandSlot");
    EXPECT_EQ(Player().Cash(), 13);
    // The skipped dish has left slot 00 free, the bought slot 03 is empty, and the offer has moved
    // on to 04.
    EXPECT_TRUE(game.Shows("00/EmptySlot") && game.Shows("03/EmptySlot") && game.Shows("04/ExpandSlot"));
    EXPECT_THAT(TakeCookingMethods(), ElementsAre("PurchaseStackableItems", "StartProduction", "SkipProduction",
                                                  "CompleteProduction", "IncreaseCapacity"));
}

/// Past the slots that gems buy, the queue's next slot waits for a level, which it names with its number on the line of
/// its words at every size.
TEST_F(CookingJourney, ALockedSlotKeepsItsLevelOnTheLineOfItsWords) {
    EnterWorld({.level = 5, .cash = 20});
    game.Tap("PancakeGriddle");
    game.Tap("03/ExpandSlot");
    game.Tap("04/ExpandSlot");
    ASSERT_TRUE(game.Shows("05/LockedSlot"));
    EXPECT_EQ(game.TextOf("05/LockedSlot/Reason"), "Get to level 6");
    // Goes through the sizes and reports whatever FindUnfinished finds, with the size in the
    // message. The locked slot has to stay in view for this, which is why nothing is closed
    // before.
    AtEverySize([](const std::string& size) {
        for (const Unfinished& found : FindUnfinished()) {
            ADD_FAILURE() << size << ": " << found.Describe();
        }
    });
}

/// The slot fills the queue's window from top to bottom, which would cut it as it grew.
TEST_F(CookingJourney, AFullQueuePointsToItsExtraSlotWithAPopThatTheQueuesWindowDoesNotCut) {
    EnterWorld({.level = 6});
    CookPancakes(4);
    ASSERT_TRUE(Queue().IsQueueFull());
    // With the queue full, this tap cooks nothing and sets off the pop that is watched below.
    game.Tap("Pancakes/Cook");
    const Rect window = game.Object("FoodBuildingMenu/Queue/View").Get<ScrollView>()->GetPanel().WorldViewRect();
    const SceneObject& sign = game.Object("ExpandSlot/Plus");
    float largest = 0;
    for (int frame = 0; frame < 40; ++frame) {
        EXPECT_FLOAT_EQ(game.Object("ExpandSlot").LocalScale().y, 1) << "frame " << frame;
        const Rect shown = *WidgetBounds(sign);
        // The intersection equals the sign's own bounds only if the sign lies wholly inside the
        // window.
        EXPECT_TRUE(window.Intersection(shown) == shown) << "frame " << frame;
        // Remembers the greatest size seen. Without it the test would also pass if the sign did
        // not move at all.
        largest = std::max(largest, sign.LocalScale().x);
        game.Step();
    }
    EXPECT_GT(largest, 1.02f) << "its sign pops";
    EXPECT_FLOAT_EQ(sign.LocalScale().x, 1);
}

TEST_F(CookingJourney, TheQueueGoesOnWhileTheGameIsClosed) {
    EnterWorld();
    CookPancakes(4);
    // One dish is active and two wait, which fills the three slots; the list of queued products
    // leaves out the active one.
    EXPECT_EQ(Queue().GetQueuedProducts().size(), 2u) << "the fourth found no room";
    const DateTime allDone = Queue().GetAllProductsCompleteTime();
    TakeMethods();
    // Ends the absence half a dish before the queue is done. Three dishes take about 30 seconds,
    // so the player is away for about 25, and on return two are ready and the third has 5 seconds
    // left.
    const double away = (allDone - NowUtc()).TotalSeconds() - kCookSeconds / 2;
    game.Quit();
    game.Skip(away);
    game.Start();
    WaitForWorld();
    game.Step(2);

    EXPECT_EQ(DishesShown(), 2);
    // The third dish must end when it would have ended with the game open. A queue that timed it
    // from the return would be some 5 seconds late.
    EXPECT_NEAR((Queue().GetActiveProductReadyTime() - allDone).TotalSeconds(), 0, 0.01);
    EXPECT_THAT(TakeCookingMethods(), ElementsAre("CompleteProduction", "CompleteProduction"));
    game.Skip(kCookSeconds / 2);
    EXPECT_EQ(DishesShown(), 3);
}

TEST_F(CookingJourney, AStarImprovesTheRecipeAndTheBuilding) {
    EnterWorld({.level = 4, .coins = 100, .prepare = [](LocalPlayer& player) {
                    // Four dishes of experience leave the recipe one short of its next star, so
                    // the single dish cooked below earns it.
                    player.GetProductItem(kPancakesProduct)->SetExp(4);
                }});
    CookPancakes(1);
    game.Tap("Pancakes/Mastery");
    game.WaitFor("Cook 1 more for the next star");
    // Looks ahead at a star that is not reached yet; its text is shown all the same.
    game.Tap("ProductMasteryInfoMenu/03");
    EXPECT_EQ(game.TextOf("LevelInfo"), "Pancakes: 30% more coins for serving");
    game.Tap("ProductMasteryInfoMenu/Close");
    game.Tap("FoodBuildingMenu/Close");

    game.Skip(kCookSeconds);
    game.Tap("ProductLevelUnlockMenu/Upgrade");
    game.Tap("ProductMasteryInfoMenu/Upgrade");
    game.WaitFor("Pancakes: ready 20% sooner");
    EXPECT_TRUE(game.Shows("02/Reached") && game.Shows("03/Open"));
    // No dish is served here, so the fall from 100 to 60 coins is the price of the star alone.
    EXPECT_EQ(Player().Coins(), 60);
    game.Tap("ProductLevelUpMenu/OK");
    game.WaitFor("WorkstationLevelUpMenu");
    EXPECT_THAT(Look(), EndsWith("Level2"));
    game.Tap("WorkstationLevelUpMenu/OK");
    EXPECT_THAT(TakeCookingMethods(), ElementsAre("StartProduction", "CompleteProduction", "LevelUpProduct"));

    RestartIntoWorld();
    EXPECT_THAT(Look(), EndsWith("Level2"));
}

TEST_F(CookingJourney, ANewBuildingCooksOnceItIsUnwrapped) {
    EnterWorld({.prepare = [](LocalPlayer& player) {
        auto* stand = As<Item::BuildingItem>(player.FindOrAddItem(kJuiceStand));
        stand->SetDefaultLayout({10, 5}, BuildingFacing::LEFT);
        // Construction starts now, so the world opens on the building site and the time skipped
        // below finishes it.
        stand->FindComponent<Item::BuildableBuildingComponent>()->StartBuilding(NowUtc());
    }});
    const Building& stand = *BuildingManager::Instance()->GetBuildingWithId(kJuiceStand);
    EXPECT_THAT(stand.Content()->Name(), EndsWith("Construction2x2"));
    game.Skip(kCookSeconds);
    game.Tap("JuiceStand");
    // The first tap unwraps the finished building and must not open its menu. The second one,
    // after the unwrapping has had 3 seconds, does.
    EXPECT_FALSE(game.Shows("FoodBuildingMenu"));
    game.Wait(3);
    game.Tap("JuiceStand");
    game.Tap("Lemonade/Cook");
    EXPECT_THAT(stand.Content()->Name(), EndsWith("JuiceStand/Level1Busy"));
}

TEST_F(CookingJourney, MasteryIsAnnouncedWhenItUnlocks) {
    EnterWorld({.level = 3});
    // Raises the level while the world is open, since the announcement belongs to the moment of
    // unlocking.
    Player().SetLevel(Player().GetNextLevel());
    game.Tap("ProductMasteryUnlockMenu/OK");
    game.Wait(0.5);
    EXPECT_FALSE(game.Shows("ProductMasteryUnlockMenu"));
}

TEST_F(CookingJourney, AFullFridgeLeavesTheDishesWhereTheyAre) {
    EnterWorld({.items = {{kPancakes, 40}, {kFun, 10}, {kFlour, 10}}});
    // Cooks one dish after another past the menu until the queue refuses. The dishes are not
    // collected meanwhile, so they pile up on the griddle to 10.
    while (Queue().TryQueueProduct(Queue().foodBuildingDescription->FindProduct(kPancakesProduct), NowUtc())) {
        game.Skip(kCookSeconds);
    }
    // With 40 pancakes in the fridge the tap brings the storage alert, and the 10 dishes must
    // still be there after it.
    game.Tap("PancakeGriddle");
    game.Tap("StorageAlert/Close");
    EXPECT_EQ(DishesShown(), 10);
    game.Tap("Pancakes/Cook");
    game.WaitFor("Your Pancake Griddle is piled high with dishes. Collect some before you cook more.");
}

TEST_F(CookingJourney, TheNextDishIsTimedWhenAnEventTakesTheActiveOneAway) {
    EnterWorld({.level = 5, .items = {{41103, 1}, {41106, 1}}});
    game.Tap("PancakeGriddle");
    game.Tap("Waffles/Cook");
    game.Tap("Pancakes/Cook");
    // Asks for the next dish while the waffles are still active, then has the event's end take
    // them away. The pancakes must get a finishing time of their own, so that one cooking time
    // later exactly one dish is there.
    Queue().StartNextProductInQueue(NowUtc());
    Griddle().Object()->Get<FoodBuildingLocal>()->OnEventStopped();
    game.Skip(kCookSeconds);
    EXPECT_EQ(DishesShown(), 1);
}

}  // namespace
