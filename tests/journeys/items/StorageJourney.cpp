/*
 * Plays through the fridge and the pantry as a player meets them: discarding units, upgrading a
 * full storage, and watching the sliders that count new goods in. The tests enter the world with
 * chosen items, act through taps on named widgets, and then read either the screen or the player's
 * own state. Grant stands in for a reward earned in play, so that goods arrive with their visible
 * flight. Some tests lay changed game data before entering the world, which makes room counts easy
 * to predict.
 */
#include "engine/base/Json.h"
#include "engine/render/Screen.h"
#include "engine/scene/SceneObject.h"
#include "game/items/LocalPlayer.h"
#include "game/items/menus/InventoryUpgradeMenu.h"
#include "game/items/rewards/LootItemReward.h"
#include "game/items/rewards/Rewardlet.h"
#include "game/items/storage/IngredientStorage.h"
#include "game/market/trading/TradingStallBuildingDescription.h"
#include "game/ui/menus/MenuBase.h"
#include "game/ui/menus/UIController.h"
#include "game/ui/widgets/LoadingBar.h"
#include "game/world/buildings/Building.h"
#include "game/world/buildings/BuildingManager.h"
#include "game/world/buildings/buildable/BuildableBuildingComponent.h"
#include "game/world/cameras/MoveCamera.h"
#include "game/world/ground/GameGround.h"
#include "tests/support/GameDataFixture.h"
#include "tests/support/Journey.h"
#include "tools/drive/AtRest.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

constexpr int kFlour = 41101;
constexpr int kPancakes = 42001;
constexpr int kPlanks = 49010;

class StorageJourney : public Journey {
protected:
    static Building& Fridge() { return *BuildingManager::Instance()->GetBuildingWithId(204002); }
    static Item::IngredientStorage* Storage(int id) { return Item::IngredientStorage::FindStorage(Player(), id); }

    void Discard(const std::string& slot) {
        game.Tap(slot + "/Discard");
        game.Tap("ItemDiscardConfirmMenu/Confirm");
    }

    // The reward goes into the player's pending list first, and the same list then feeds the
    // rewardlets that are created at the fridge's object. Both steps share one reward object of
    // count 1. Tests that call this must let time pass before they look at counts, because the
    // goods are not added here directly.
    static void Grant(int itemId) {
        const LootRewards rewards = {Make<LootItemReward>(GameData::Find<ItemDescription>(itemId), 1)};
        Player().AddPendingLootRewards(rewards);
        Rewardlet::CreateFromRewards(rewards, Fridge().Object());
    }
};

TEST_F(StorageJourney, UnitsAreDiscardedOneByOne) {
    ChangeGameData(
        R"(<ingredient id="49900" name="Planks" prefab="food_planks" storageId="142003" keyCollectible="true">
                        <components><stackable id="1"/></components>
                      </ingredient>)");
    // Three pancakes, one item 49900 and one plank make five units, so the fill bar reads 5/40.
    // Discarding one pancake takes a single unit off: the slot falls from 3 to 2 and the bar to
    // 4/40.
    EnterWorld({.items = {{kPancakes, 3}, {49900, 1}, {kPlanks, 1}}});
    game.Tap("Fridge");
    EXPECT_EQ(game.TextOf("InventoryMenu/FillBar"), "5/40");
    Discard("Items/000");
    EXPECT_EQ(game.TextOf("Items/000/Count"), "2");
    EXPECT_EQ(game.TextOf("InventoryMenu/FillBar"), "4/40");
    EXPECT_FALSE(game.Shows("Items/001/Discard"));
    // Exactly one command must have been recorded, so a single confirmed discard cannot be sent
    // twice or once per unit in the slot.
    const std::vector<JsonValue> commands = TakeCommands();
    ASSERT_EQ(commands.size(), 1u);
    EXPECT_THAT(commands[0].ToString(), testing::AllOf(HasSubstr("DeleteIngredient"), HasSubstr("\"itemId\":42001")));

    Discard("Items/002");
    game.Wait(0.1);
    EXPECT_FALSE(game.Shows("Items/002"));
    // The emptied slot loses its contents while the grid still has 18 cells, so the layout does
    // not shrink as goods leave.
    EXPECT_EQ(game.Object("Items/000").Parent()->ChildCount(), 18);
}

TEST_F(StorageJourney, AnOpenInventoryIsFilledAgainWhenThePlayerLevelsUp) {
    EnterWorld({.items = {{kPancakes, 3}}});
    game.Tap("Fridge");
    // Goods added straight to the player do not appear in a menu that is already open. The
    // level-up afterwards is what has it filled again, which is why the count is checked before
    // and after.
    Player().AddItems(GameData::Find<ItemDescription>(kPlanks), 1);
    EXPECT_FALSE(game.Shows("Items/001/Count"));
    Player().SetLevel(Player().GetNextLevel());
    game.Wait(0.1);
    EXPECT_EQ(game.TextOf("Items/001/Count"), "1");

    game.Tap("InventoryMenu/Close");
    // The second level-up comes with the menu closed: refilling must not bring it back on the
    // screen.
    Player().SetLevel(Player().GetNextLevel());
    game.Wait(0.1);
    EXPECT_FALSE(game.Shows("InventoryMenu"));
}

TEST_F(StorageJourney, AFullFridgeIsUpgradedFromItsAlert) {
    // The items fill the fridge to the last place: 38 + 1 + 1 = 40 of 40. The finished pancakes
    // therefore cannot be taken from the griddle, and the tap on it raises the alert.
    EnterWorld({.cash = 100, .items = {{kPancakes, 38}, {kPlanks, 1}, {49004, 1}}});
    game.Tap("PancakeGriddle");
    game.Tap("Pancakes/Cook");
    game.Tap("FoodBuildingMenu/Close");
    game.Skip(10);
    game.Wait(1);
    // Empties the record of methods sent so far, cooking included, so that the last check sees
    // just the purchase and the upgrade, in that order.
    TakeMethods();

    game.Tap("PancakeGriddle");
    game.WaitFor("Your Fridge is full!", 1);
    EXPECT_EQ(Player().GetItemCount(kPancakes), 38);
    EXPECT_FALSE(game.Shows("StorageAlert/BuyLevel"));
    // The level can be bought only once the missing materials are there, so the cost entry's
    // purchase has to come before the tap on BuyLevel.
    game.Tap("CostEntry/Buy");
    game.Tap("StorageAlert/BuyLevel");
    EXPECT_FALSE(game.Shows("StorageAlert"));
    game.Wait(4);
    const Vec3 focus = GameGround::Instance()->GetMoveCamera()->GetFocusedGroundPoint().value();
    EXPECT_LT(glm::distance(focus, Fridge().Object()->Position()), 1.5);
    EXPECT_EQ(Storage(142003)->GetCapacity(), 55);
    EXPECT_THAT(Fridge().Content()->Name(), HasSubstr("Level2"));
    EXPECT_THAT(Player().GetPendingLootRewards(), IsEmpty());
    EXPECT_THAT(TakeMethods(), ElementsAre("PurchaseStackableItems", "UpgradeStorage"));
}

TEST_F(StorageJourney, ACostsTooltipLeavesTheOffersWordsInSight) {
    EnterWorld({.cash = 100, .items = {{kPancakes, 38}, {kPlanks, 1}, {49004, 1}}});
    game.Tap("PancakeGriddle");
    game.Tap("Pancakes/Cook");
    game.Tap("FoodBuildingMenu/Close");
    game.Skip(10);
    game.Wait(1);
    game.Tap("PancakeGriddle");
    game.WaitFor("Your Fridge is full!", 1);
    ExpectEachCostsToolTipClearOfTheMenu("StorageAlert", "Offer/Shelf/Costs", 2);
    game.PressKey(Key::Escape);
    WaitUntilAtRest();

    // The same tooltip check is made on the menu of the other storage, opened directly because the
    // fridge's alert leads nowhere near it.
    Menus::inventoryUpgradeMenu->Show(Storage(142002), nullptr);
    WaitUntilAtRest();
    ExpectEachCostsToolTipClearOfTheMenu("InventoryUpgradeMenu", "Offer/Shelf/Costs", 2);
}

TEST_F(StorageJourney, WithoutAnyRoomTheBarIsEmptyUntilSomethingIsInside) {
    ChangeGameData(R"(<ingredientStorage id="142003" name="Fridge" iconPrefab="UI/icons/FridgeIcon">
                        <upgrade level="1" capacity="0" buildingPrefab="Buildings/Fridge/Level1"/>
                      </ingredientStorage>)");
    EnterWorld();
    // With a capacity of 0 the share of filled places would be 0/0, so the bar's progress needs a
    // rule of its own. The first round finds nothing inside and expects 0. The Grant at the end of
    // that round puts one unit in, and the second round expects a full bar, 1, rather than a value
    // beyond its end.
    for (const float fill : {0.0f, 1.0f}) {
        game.Tap("Fridge");
        game.Wait(1);
        EXPECT_EQ(game.Object("InventoryMenu/FillBar").GetInChildren<LoadingBar>(Inactive::Include)->Progress(), fill);
        game.Tap("InventoryMenu/Close");
        Grant(kPancakes);
        game.Wait(3);
    }
}

TEST_F(StorageJourney, NoUpgradeLeavesItsRewardPending) {
    EnterWorld({.level = 10, .coins = 500, .items = {{49001, 3}, {49002, 3}, {49009, 3}}});
    // The pantry's second scene finds the first still waiting, and the tokens have no building.
    for (const int storageId : {142002, 142002, 142006}) {
        // The menu is shown anew before each attempt, since the storage it upgrades is the one
        // passed to Show. Two of the three rounds name the same storage, which is how 142002 comes
        // to level 3.
        Menus::inventoryUpgradeMenu->Show(Storage(storageId), nullptr);
        Menus::inventoryUpgradeMenu->TryUpgrade();
    }
    EXPECT_EQ(Storage(142002)->Level(), 3);
    game.Wait(6);
    EXPECT_THAT(Player().GetPendingLootRewards(), IsEmpty());
    EXPECT_TRUE(game.CanTap("ThoughtsButton"));
}

TEST_F(StorageJourney, SlidersCountUpInRowsOfTheirOwnAndLeave) {
    EnterWorld();
    Grant(kPancakes);
    Grant(kFlour);
    game.WaitFor("0/40", 1);
    game.WaitFor("1/40", 3);
    // One unit of flour brings the pantry to 14/50, so 13 units lay there at the start. The next
    // one must read 15/50.
    game.WaitFor("14/50", 3);
    EXPECT_LT(game.Object("PantrySlider").Position().y, game.Object("FridgeSlider").Position().y);
    game.Wait(5);
    EXPECT_FALSE(game.Shows("FridgeSlider"));

    Grant(kFlour);
    game.WaitFor("15/50", 3);
    // With the fridge's slider gone, the pantry's takes the first row, at height 0, instead of the
    // lower one it had beside the other.
    EXPECT_EQ(game.Object("PantrySlider").LocalPosition().y, 0);
}

/// A picture, or a look at the screen, that waits until the screen is still sees a slider in full view or not at all,
/// whenever it is taken: the slider is moving only while it slides in or out.
TEST_F(StorageJourney, ASliderIsSeenWhereItRestsAtAnyMomentOfItsVisit) {
    EnterWorld();
    // The moments are spread over the slider's visit, so that the wait for stillness begins at
    // different stages of it.
    for (const double secondsIn : {0.1, 0.7, 1.4, 2.7}) {
        Grant(kFlour);
        game.WaitUntil([&] { return game.Shows("PantrySlider"); }, "the pantry's slider");
        const SceneObject& card = game.Object("PantrySlider/Content");
        game.Wait(secondsIn);
        WaitUntilStill(game);
        if (card.IsActiveInScene()) {
            EXPECT_EQ(card.LocalPosition().x, 0) << secondsIn << " s in";
        }
        // The slider has to be gone before the next round, or the next Grant would meet the old
        // visit instead of starting a new one. The fatal check ends the test if it is still there.
        game.Wait(5);
        ASSERT_FALSE(card.IsActiveInScene());
    }
}

TEST_F(StorageJourney, ASliderStaysBeforeTheMenuOfItsRewardsButLeavesForALaterOne) {
    EnterWorld();
    // On a narrow screen the menu's window reaches the sliders' place.
    Screen::SetSize(1024, 768);
    game.Step(2);
    Grant(kFlour);
    game.WaitFor("14/50", 3);
    game.Wait(0.3);
    UIController::Instance()->CreateMenu("UI/Tutorial/TutorialWhatsNextMenu")->Activate();
    game.Wait(1.2);
    EXPECT_FALSE(game.Shows("PantrySlider")) << "it leaves early rather than cover the menu";

    Grant(kFlour);
    game.WaitFor("15/50", 3);
    game.Wait(1.5);
    EXPECT_TRUE(game.Shows("PantrySlider")) << "what comes while the menu is open shows in front of it";
}

}  // namespace

/// Until his trading stall is built, the fridge's greyed market button names the market and says that a stall comes
/// first; once it stands, the button leads to the market.
TEST_F(StorageJourney, TheMarketButtonSaysThatAStallComesFirst) {
    EnterWorld({.level = 5});
    game.Tap("Fridge");
    game.WaitFor("InventoryMenu");
    WaitUntilAtRest();
    EXPECT_EQ(game.TextOf("InventoryMenu/NoMarket/Label"), "Market: no stall");
    EXPECT_FALSE(game.CanTap("InventoryMenu/NoMarket"));
    KeepShot("fridge-without-a-stall");
    game.PressKey(Key::Escape);
    WaitUntilAtRest();

    // The stall is marked built directly on its component while the menu is closed. Opening the
    // fridge again afterwards lets the menu choose its button by the new state.
    for (Item::BaseItem* item : Player().GetOwnedItems()) {
        if (item->FindComponent<Item::TradingStallBuildingComponent>()) {
            item->FindComponent<Item::BuildableBuildingComponent>()->SetBuilt();
        }
    }
    game.Tap("Fridge");
    game.WaitFor("InventoryMenu");
    WaitUntilAtRest();
    EXPECT_TRUE(game.CanTap("InventoryMenu/Market"));
    EXPECT_EQ(game.TextOf("InventoryMenu/Market/Label"), "Market");
}
