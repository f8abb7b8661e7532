/*
 * Plays the supplies side of the game as a player would: thoughts are grown and harvested, boxes
 * ordered from the shed, dishes cooked, and links followed to an ingredient's producer. A test
 * enters a world with chosen items and money, taps objects by their path, moves the clock with
 * Skip and reads labels back. It then compares the player's state and the method names from
 * TakeMethods. That call hands over the names gathered since the last one, so where it stands in a
 * test decides what it sees.
 */
#include "engine/base/Json.h"
#include "engine/widgets/Label.h"
#include "game/actors/GameActor.h"
#include "game/actors/player/PlayerAvatarManager.h"
#include "game/foundation/time/DateTimeManager.h"
#include "game/items/LocalPlayer.h"
#include "game/items/storage/StorageTargets.h"
#include "game/production/ProductionLinks.h"
#include "game/production/foodbuildings/FoodBuildingComponent.h"
#include "game/production/supplyshed/SupplyShedComponent.h"
#include "game/production/supplyshed/menus/ResourcesBoxOrderEntry.h"
#include "game/production/thoughts/ThoughtSlotsItem.h"
#include "game/production/thoughts/menus/PlayerThoughtsMenu.h"
#include "game/quests/actions/BasicGameActions.h"
#include "game/quests/actions/GameActionQueue.h"
#include "game/ui/menus/MenuBase.h"
#include "game/world/buildings/Building.h"
#include "game/world/buildings/BuildingManager.h"
#include "game/world/cameras/MoveCamera.h"
#include "game/world/ground/GameGround.h"
#include "tests/support/Journey.h"
#include "tools/drive/Unfinished.h"

#include <utility>
#include <vector>

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

namespace {

constexpr int kFun = 41001;
constexpr int kFlour = 41101;
constexpr int kShed = 204018;

class SuppliesJourney : public Journey {
protected:
    using Journey::Journey;

    // Takes away as many as the player holds, so that a later count of kFun is the harvest alone.
    static void WithoutFun(LocalPlayer& player) { player.RemoveItem(kFun, player.GetItemCount(kFun)); }
    // The shed's state is read from the name of the object it shows: the tests look for "Busy"
    // while a box is on its way and for "Level2" after the upgrade.
    static std::string ShedLook() { return BuildingManager::Instance()->GetBuildingWithId(kShed)->Content()->Name(); }
    // Looked up anew at each call, so that a check after a restart reads the slot of the player
    // loaded then. A reference must not be carried over a restart.
    static ThoughtSlot& FirstSlot() { return *Player().FindItemWithType<ThoughtSlotsItem>()->ThoughtSlots()[0]; }

    void Close(const std::string& menu) {
        // The second after the tap gives the menu time to go before the next tap, which may aim at
        // something behind it.
        game.Tap(menu + "/Close");
        game.Wait(1);
    }

    void Follow(Ptr<ToolTipLink> link) {
        // The link runs through the action queue, and the queue must be free again after 1.5
        // seconds. For a link without a producer that check is the test itself: the action has to
        // end though no menu opens.
        GameActionQueue::Instance()->QueueAction(Make<OpenToolTipLinkGameActionDescription>(link));
        game.Wait(1.5);
        EXPECT_FALSE(GameActionQueue::Instance()->CurrentGameAction());
    }
};

TEST_F(SuppliesJourney, AFreeThoughtGrowsAndIsHarvested) {
    EnterWorld({.prepare = WithoutFun});
    // Noted before the tap, since the zoom can only be judged against where the camera stood. A
    // smaller distance is a closer view.
    const float distance = GameGround::Instance()->GetMoveCamera()->CurrentZoomDistance();
    game.Tap(PlayerAvatarManager::Instance()->GetPlayerGameActor()->ActorContent());
    game.WaitFor("ThoughtsMenu", 2);
    EXPECT_LT(GameGround::Instance()->GetMoveCamera()->CurrentZoomDistance(), distance) << "it zooms in";
    game.Tap("Free");
    game.WaitFor("Slot1/Growing", 1);
    EXPECT_FALSE(game.Shows("Free"));
    Close("ThoughtsMenu");
    EXPECT_TRUE(game.Shows("ThoughtsButton/Thinking"));

    game.Skip(20);
    game.Wait(0.1);
    EXPECT_EQ(game.TextOf("ThoughtsButton/Ready"), "1");
    game.Tap("ThoughtsButton");
    game.Tap("Slot1/ThoughtSlot");
    // The label does not jump with the harvest: it still reads 8 right after the tap and reaches
    // 10 within four seconds. The 2 between them are the fun counted below.
    EXPECT_EQ(game.TextOf("ThoughtsMenu/Storage"), "8/50");
    game.WaitFor("10/50", 4);
    EXPECT_EQ(Player().GetItemCount(kFun), 2);
    EXPECT_THAT(TakeMethods(), ElementsAre("StartThought", "CollectThought"));
}

/// The menu is drawn once as it comes up, before its first frame: its pantry's count is there already, never an empty
/// bar.
TEST_F(SuppliesJourney, TheThoughtsMenuCountsItsPantryAsItComesUp) {
    EnterWorld({.prepare = WithoutFun});
    // Activated directly rather than by a tap, with no wait before the label is read, so the count
    // can't have been filled in by a later frame.
    Menus::thoughtsMenu->GetMenuBase()->Activate();
    const SceneObject* storage = Menus::thoughtsMenu->Object()->GetInChildren<ThoughtsMenuStorageTarget>()->Object();
    EXPECT_EQ(storage->GetInChildren<Label>()->Text(), "8/50");
}

TEST_F(SuppliesJourney, AMissingThoughtASkipAndASlotAreBought) {
    EnterWorld({.level = 2, .prepare = WithoutFun});
    game.Tap("ThoughtsButton");
    game.Tap("00/Thought");
    // The first tap starts a thought outright, while this one brings up a purchase to confirm.
    // That single confirmation accounts for two names in the list at the end,
    // PurchaseStackableItems and the second StartThought.
    game.Tap("00/Thought");
    game.Tap("PurchaseAndPlantConfirmMenu/Confirm");
    game.Tap("Slot2/ThoughtSlot");
    game.Tap("AppointmentSkipMenu/Skip");
    game.WaitFor("Slot2/Ready", 1);
    game.Tap("BuySlot");
    game.Tap("PurchaseConfirmMenu/Confirm");
    EXPECT_TRUE(game.Shows("Slot4/ThoughtSlot"));
    // The slot after the bought one is still held back by level, as this world is at level 2.
    EXPECT_EQ(game.TextOf("Slot5/WithLevel"), "Level 4");
    EXPECT_THAT(TakeMethods(),
                ElementsAre("StartThought", "PurchaseStackableItems", "StartThought", "SkipThought", "BuyThoughtSlot"));
}

TEST_F(SuppliesJourney, DishesABoxAndAThoughtKeepTheirTimesWhileAway) {
    EnterWorld({.items = {{kFun, 10}, {kFlour, 10}}});
    game.Tap("SupplyShed");
    game.Tap("Orders/Flour");
    Close("SupplyShedMenu");
    game.Tap("PancakeGriddle");
    for (int i = 0; i < 3; ++i) {
        game.Tap("Pancakes/Cook");
    }
    Close("FoodBuildingMenu");
    game.Tap("ThoughtsButton");
    game.Tap("00/Thought");
    // Both are functions rather than pointers because the game is quit and started between their
    // uses: each call finds the component of the player loaded at that moment.
    const auto griddle = [] { return Player().FindItemComponent<Item::FoodBuildingComponent>(); };
    const auto box = [] { return Player().FindItemComponent<SupplyShedComponent>()->ResourcesBoxes()[0]; };
    const DateTime delivery = box()->GetCompleteOrderTime();
    const DateTime harvest = *FirstSlot().GetCompleteTime();
    const float firstDishLeft = griddle()->GetActiveProductTimeLeft(NowUtc());
    // Drops the names of the order, the dishes and the thought, so that the check after the
    // restart sees only what the return brings.
    TakeMethods();

    game.Quit();
    // The clock moves while the game is shut. Once the first dish is done 13 seconds remain: with
    // equal dishes of about 9 seconds the second is done too and the third has had 4, which leaves
    // the 5 expected below. The margin of 2.5 allows for the time that starting takes.
    game.Skip(firstDishLeft + 13);
    game.Start();
    WaitForWorld();
    EXPECT_THAT(TakeMethods(), ElementsAre("CompleteProduction", "CompleteProduction"));
    EXPECT_EQ(griddle()->GetCompletedProducts().size(), 2u);
    EXPECT_NEAR(griddle()->GetActiveProductTimeLeft(NowUtc()), 5, 2.5);
    // Delivery and harvest are compared as points in time, not as seconds left, so they must come
    // back the same however long the game was away.
    EXPECT_NEAR((box()->GetCompleteOrderTime() - delivery).TotalSeconds(), 0, 0.01);
    EXPECT_NEAR((*FirstSlot().GetCompleteTime() - harvest).TotalSeconds(), 0, 0.01);
    EXPECT_THAT(ShedLook(), HasSubstr("Busy"));
}

TEST_F(SuppliesJourney, ABoxIsOrderedAndUnpackedAndTheShedGrows) {
    // That leaves room for four once the box is paid.
    EnterWorld({.coins = 200, .items = {{kFlour, 34}}});
    game.Tap("SupplyShed");
    game.Tap("Orders/Flour");
    game.WaitFor("Boxes/000/Time", 1);
    EXPECT_THAT(ShedLook(), HasSubstr("Busy"));
    game.Skip(60);
    game.WaitFor("Boxes/000/Count", 1);
    EXPECT_THAT(ShedLook(), Not(HasSubstr("Busy")));

    // One more flour cuts the room from four to three, while the box holds four. Three taps take
    // out one each and leave 3, 2 and 1, and the next meets a full pantry.
    Player().AddItems(Player().FindItem(kFlour)->description, 1);
    for (const char* left : {"3", "2", "1"}) {
        game.Tap("Boxes/000");
        EXPECT_EQ(game.TextOf("Boxes/000/Count"), left);
    }
    game.Tap("Boxes/000");
    game.WaitFor("Your Pantry is full!", 1);
    Close("StorageAlert");
    // Room for one lets the last piece out. The refused tap records nothing, so five taps on the
    // box make four CollectBox in the list.
    Player().RemoveItem(kFlour, 1);
    game.Tap("Boxes/000");
    EXPECT_EQ(game.TextOf("Boxes/000"), "Empty");

    game.Tap("Boxes/100");
    game.WaitFor("Boxes/002", 1);
    EXPECT_THAT(ShedLook(), HasSubstr("Level2"));
    EXPECT_THAT(TakeMethods(),
                ElementsAre("OrderBox", "CollectBox", "CollectBox", "CollectBox", "CollectBox", "UpgradeSupplyShed"));
}

TEST_F(SuppliesJourney, QuickOrdersTakeASlotEachUntilNoneIsFree) {
    EnterWorld();
    game.Tap("SupplyShed");
    game.Tap("Orders/Flour");
    game.Tap("Orders/Flour");
    // Two orders fill the shed of a fresh world. The tap on Lemons that follows adds no third
    // OrderBox to the list at the end.
    EXPECT_FALSE(game.CanTap("Orders/Flour"));
    game.Tap("Orders/Lemons");
    game.Tap("Boxes/001/Skip");
    game.WaitFor("Boxes/001/Count", 1);
    EXPECT_THAT(TakeMethods(), ElementsAre("OrderBox", "OrderBox", "SkipBox"));
}

TEST_F(SuppliesJourney, ALinkLeadsToTheProducerOrEndsWithoutOne) {
    EnterWorld();
    for (const auto& [ingredientId, menu] :
         {std::pair{kFun, "ThoughtsMenu"}, {kFlour, "SupplyShedMenu"}, {42001, "FoodBuildingMenu"}}) {
        Follow(Make<ToolTipOpenIngredientProducer>(ingredientId));
        Close(menu);
    }
    // Neither of these two links opens a menu, so there is nothing to close. The button that can
    // still be tapped shows that nothing was left lying over it.
    Follow(Make<ToolTipOpenIngredientProducer>(49001));
    Follow(Make<ToolTipOpenIngredientProducer>(Player().FindItem(250301)->description, nullptr));
    EXPECT_TRUE(game.CanTap("ThoughtsButton"));
    EXPECT_THAT(TakeMethods(), IsEmpty());
}

TEST_F(SuppliesJourney, TheShelfScrollsToItsLastSupplyByDragAndWheel) {
    std::vector<std::pair<int, int>> thoughts;
    for (int thought = kFun; thought < kFun + 9; ++thought) {
        thoughts.emplace_back(thought, 50);
    }
    EnterWorld({.level = 15, .items = thoughts});
    game.Tap("SupplyShed");
    const auto orders = game.Object("SupplyShedMenu/Orders/View/Grid").GetAllInChildren<ResourcesBoxOrderEntry>();
    // The ends of the list are read next, which needs a list that is not empty, and the scrolling
    // needs more entries than fit in view.
    ASSERT_GT(orders.size(), 5u);
    const std::string last = "Orders/View/Grid/" + orders.back()->Object()->Name();
    const std::string first = "Orders/View/Grid/" + orders.front()->Object()->Name();
    EXPECT_FALSE(game.CanTap(last)) << "at 1280x720 it starts out of view";

    // Each drag goes 840 pixels to the left, and the second after it lets the shelf settle. The
    // loop stops as soon as the last supply can be tapped, because how many drags that takes
    // depends on the length of the shelf.
    for (int drag = 0; drag < 4 && !game.CanTap(last); ++drag) {
        game.Drag(Target(Vec2(1000, 280)), Target(Vec2(160, 280)), 0.4);
        game.Wait(1);
    }
    game.Tap(last);
    EXPECT_THAT(TakeMethods(), ElementsAre("OrderBox"));
    EXPECT_FALSE(game.CanTap(first));
    game.Drag("SupplyShedMenu/Orders/View", Target(Vec2(1200, 280)), 0.4);
    game.Wait(1);
    EXPECT_FALSE(game.CanTap(last)) << "a drag from the shelf itself, once it has scrolled";
    game.Drag(Target(Vec2(1000, 280)), Target(Vec2(100, 280)), 0.4);
    game.Wait(1);

    // The pointer is put over the shelf before the wheel turns. A positive turn leads back to the
    // first supply, a negative one to the last.
    game.MoveTo("SupplyShedMenu/Orders/View", 0.1);
    game.TurnWheel(30);
    game.Wait(1);
    EXPECT_TRUE(game.CanTap(first)) << "the wheel brings it back";
    game.TurnWheel(-30);
    game.Wait(1);
    EXPECT_TRUE(game.CanTap(last));
}

/// Spanish says at greater length at which level a supply comes.
class SpanishSuppliesJourney : public SuppliesJourney {
protected:
    // The launch options reach Journey through the constructors that SuppliesJourney inherits from
    // it.
    SpanishSuppliesJourney() : SuppliesJourney(LaunchOptions{.language = "Spanish"}) {}
};

TEST_F(SpanishSuppliesJourney, ALockedSupplyTakesTwoLinesToSayItsLevelRatherThanSqueezeIt) {
    EnterWorld({.level = 6});
    game.Tap("SupplyShed");
    for (int drag = 0; drag < 4; ++drag) {
        game.Drag(Target(Vec2(1000, 280)), Target(Vec2(160, 280)), 0.4);
        game.Wait(1);
    }
    // Without a locked entry in sight the check at every size would pass with nothing to measure,
    // so the test stops here if the drags did not reach one.
    ASSERT_TRUE(game.Shows("LockedOrderEntry/Level"));
    ExpectWholeAtEverySize("the shelf's end", [this](const std::string& size) {
        EXPECT_THAT(FindShrunkTexts(), IsEmpty()) << size;
        KeepShot("supply-shed-locked-" + size);
    });
}

}  // namespace
