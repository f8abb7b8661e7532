/*
 * Plays the restaurant orders through the running game: the tests tap buttons and pins by name,
 * let game time pass, and compare the screen, the player's goods and the journaled commands with
 * what is expected. OrdersJourney holds the shared steps, and CounterJourney runs one test twice,
 * with the neighbour hidden and with him left in place. Entering the world drops the commands of
 * the start, and taking commands empties the list, so a check sees what happened since the one
 * before. Serving leaves rewards pending for a while, so the tests wait for them before they read
 * coins or experience.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "engine/templates/Template.h"
#include "engine/widgets/Widget.h"

#include "game/foundation/time/DateTimeManager.h"
#include "game/items/LocalPlayer.h"
#include "game/items/rewards/LootReward.h"
#include "game/orders/jobs/JobsMapMenu.h"
#include "game/orders/jobs/ToolTipOpenOrderMenu.h"
#include "game/orders/restaurant/OrderNotifications.h"
#include "game/orders/restaurant/RestaurantOrdersManager.h"
#include "game/production/foodbuildings/FoodBuildingComponent.h"
#include "game/server/records/OrderNodes.h"
#include "game/world/buildings/BuildingItem.h"
#include "game/world/buildings/buildable/BuildableBuildingComponent.h"
#include "tests/support/GameDataFixture.h"
#include "tests/support/ScriptJourney.h"

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

namespace {

constexpr int kPancakes = 42001;
constexpr int kJuiceStand = 200002;
// Kept as text because the test of the random drops looks for it inside the commands' JSON.
constexpr const char* kDropOfLevelSix = "100006";
constexpr int kDiscardSeconds = 300;
constexpr int kBonusCooldownSeconds = 7200;
/// In the interface's units: what keeps the chosen pin from seeming to lie on its neighbour.
constexpr float kRoomAroundTheChosenPin = 8;

class OrdersJourney : public ScriptJourney {
protected:
    static RestaurantOrdersManager& Board() { return *RestaurantOrdersManager::Instance(); }

    // Flushes and drops what the start of the game journals, the first orders among it, so that a
    // test's first look at the commands finds its own doings and no others.
    void Enter(PreparedPlayer player = {}) {
        EnterWorld(std::move(player));
        FlushJournal();
        TakeMethods();
    }

    void OpenMap() {
        game.Tap("OrdersButton");
        game.Wait(0.6);
    }

    // Needs the map open with a job chosen that can be discarded. It returns once the Skip button
    // stands there, which is when the wait for the replacement has begun.
    void Discard() {
        game.Tap("JobsMapMenu/Discard");
        game.Tap("Yes");
        game.WaitFor("JobsMapMenu/Skip", 5);
    }

    // An empty list also counts as paid, so call this after the serving has put its rewards there.
    // Otherwise it returns at once and the coins are read too early.
    void WaitUntilPaid() {
        game.WaitUntil([] { return Player().GetPendingLootRewards().empty(); }, "the rewards to arrive", 20);
    }

    // The first tap goes to the box and the second to the Collect button that follows. It returns
    // when the menu is gone, though the rewards may still be pending then.
    void OpenTheBox() {
        game.WaitFor("MysteryBoxBonusOrderMenu", 20);
        game.Wait(0.5);
        game.Tap("MysteryBoxBonusOrderMenu");
        game.Tap("MysteryBoxBonusOrderMenu/Collect");
        game.WaitUntilGone("MysteryBoxBonusOrderMenu", 10);
    }

    /// Those that name a restaurant order. Notes how many rewards the box of the last "CompleteRestaurantOrder" gave.
    std::vector<std::string> TakeOrderMethods() {
        // TakeCommands drains the journal, so commands that do not name a restaurant order are
        // lost here for later checks too. A test that needs those as well has to call TakeCommands
        // itself.
        std::vector<std::string> methods;
        for (const JsonValue& command : TakeCommands()) {
            const std::string method = command["method"].AsString();
            if (method.find("Restaurant") == std::string::npos) {
                continue;
            }
            if (method == "CompleteRestaurantOrder") {
                // The rewards travel as a string that itself holds JSON, hence the second parse.
                // Null stands for an order without a box and counts as 0.
                const JsonValue& bonus = command["bonusRewards"];
                boxRewardsOnTheWire = bonus.IsNull() ? 0 : JsonValue::Parse(bonus.AsString())["rewards"].Size();
            }
            methods.push_back(method);
        }
        return methods;
    }

    // Describes the orders as the JSON they are saved as, in the board's order. The uid is set to
    // 0 first so that two descriptions can be equal even where the uids differ.
    static std::vector<std::string> DescribeBoard() {
        std::vector<std::string> orders;
        for (RestaurantOrderItem* order : Board().AllOrders()) {
            const Ptr<OrderItemNode> node = order->GetOrderItemNode();
            node->uid = 0;
            orders.push_back(node->ToJSONString());
        }
        return orders;
    }

    // Stays at -1 until TakeOrderMethods meets a "CompleteRestaurantOrder", which tells "nothing
    // served yet" from 0, "served without box rewards".
    int boxRewardsOnTheWire = -1;
};

// Serving takes the pancakes, raises the coins from 100 to 110 and brings 3 experience. The new
// order is journaled after the completed one.
TEST_F(OrdersJourney, AJobIsHandedOverAndReplaced) {
    Enter({.coins = 100, .items = {{kPancakes, 1}}});
    EXPECT_EQ(game.TextOf("OrdersButton/Ready/Label"), "1");
    OpenMap();
    game.Tap("ReadyPin");
    EXPECT_TRUE(game.Shows("Counter/Speech"));
    EXPECT_FALSE(game.Shows("Counter/Quiet")) << "the neighbour's own words take its place";
    game.Tap("JobsMapMenu/Serve");
    game.WaitUntilGone("JobsMapMenu", 1);
    game.Wait(0.5);
    // Shows that the rewards are still on their way half a second after the map has gone. It also
    // makes the wait that follows a real one, since that ends at once on an empty list.
    EXPECT_THAT(Player().GetPendingLootRewards(), Not(IsEmpty()));
    WaitUntilPaid();
    EXPECT_EQ(Player().Coins(), 110);
    EXPECT_EQ(Player().Exp(), 3);
    // Has to come before the look at boxRewardsOnTheWire, which is filled while the methods are
    // taken.
    EXPECT_THAT(TakeOrderMethods(), ElementsAre("CompleteRestaurantOrder", "CreateRestaurantOrder"));
    EXPECT_EQ(boxRewardsOnTheWire, 0);

    OpenMap();
    EXPECT_EQ(JobsMapMenu::Instance()->GetPins().size(), 3u);
    // When the map opens again it has the replacement chosen, which is the last of the order
    // items.
    EXPECT_EQ(JobsMapMenu::Instance()->SelectedPin()->Job(), Board().OrderItems().back().Get());
}

TEST_F(OrdersJourney, ADiscardedJobIsReplacedAfterItsWaitOrForCash) {
    Enter({.cash = 20, .items = {{kPancakes, 1}}});
    OpenMap();
    game.Tap("ReadyPin");
    Discard();
    EXPECT_TRUE(game.Shows("DiscardedPin"));
    // The player still holds the pancakes, yet a job that waits for its replacement must not be
    // offered as one that can be served.
    EXPECT_EQ(JobsMapMenu::Instance()->FindFirstCompletableJob(), nullptr);
    game.Skip(kDiscardSeconds);
    game.WaitFor("JobsMapMenu/Serve", 5);
    // When the wait runs out, the old order is removed by a command of its own before the new one
    // is created. Paying to skip, further down, journals the skip in place of that removal.
    EXPECT_THAT(TakeOrderMethods(),
                ElementsAre("DiscardRestaurantOrder", "RemoveRestaurantOrder", "CreateRestaurantOrder"));

    Discard();
    game.Tap("JobsMapMenu/Skip");
    game.WaitFor("JobsMapMenu/Serve", 5);
    // Checks that skipping costs something without fixing the price, so a change of the price
    // alone does not break the test.
    EXPECT_LT(Player().Cash(), 20);
    EXPECT_THAT(TakeOrderMethods(),
                ElementsAre("DiscardRestaurantOrder", "SkipRestaurantOrderDiscard", "CreateRestaurantOrder"));
}

TEST_F(OrdersJourney, TheBonusOrderIsServedFromTheListWithABoughtDishAndReloads) {
    Enter({.level = 6, .cash = 100});
    const Ptr<RestaurantBonusOrderItem> bonus = Board().BonusOrderItem();
    StockOrder(*bonus);
    // Takes one unit of the first ingredient away from a fully stocked order. Serving then has to
    // ask for the missing dish, and the Buy button supplies it.
    Player().RemoveItem(bonus->OrderIngredients()[0]->IngredientId(), 1);
    OpenMap();
    game.Tap("ListButton");
    // The rows of the list are named after the menu order of their order, in two digits: the bonus
    // order is 00, and the first classic one is 20.
    game.Tap("00/Serve");
    game.Tap("NotEnoughProductsMenu/Buy");
    OpenTheBox();
    game.WaitFor("00/Notice", 5);
    WaitUntilPaid();
    EXPECT_THAT(TakeOrderMethods(), ElementsAre("CompleteRestaurantOrder"));
    EXPECT_GT(boxRewardsOnTheWire, 0);

    const auto reloaded = GameData::Parse<BonusOrderReloadedNotificationDescription>(R"(<n textId="OrderBonus"/>)");
    // The notification counts from the present moment, and some time has gone by since the order
    // was served. The 30 seconds of leeway cover the taps and waits in between.
    EXPECT_NEAR(reloaded->CreatePendingNotifications().at(0).secondsFromNow, kBonusCooldownSeconds, 30);

    game.Skip(kBonusCooldownSeconds);
    game.WaitFor("00/Serve", 5);
    EXPECT_THAT(TakeOrderMethods(), ElementsAre("CreateRestaurantOrder"));
    // With the order back on the board there is nothing left to announce.
    EXPECT_THAT(reloaded->CreatePendingNotifications(), IsEmpty());
}

// Goes to the orders button while the bonus order is served but its box is not yet opened. The
// button must lead to the box instead of the map, and the box must not come a second time by
// itself.
TEST_F(OrdersJourney, TheOrdersButtonOpensABoxThatIsStillToBeHandedOver) {
    Enter({.level = 6});
    StockOrder(*Board().BonusOrderItem());
    OpenMap();
    game.Tap("BonusReadyPin");
    game.Tap("JobsMapMenu/Serve");
    game.Wait(1.5);
    game.Tap("OrdersButton");
    EXPECT_FALSE(game.Shows("JobsMapMenu"));
    OpenTheBox();
    WaitUntilPaid();
    // Leaves room for a box that would still open on its own after the first one was collected by
    // way of the button.
    game.Wait(8);
    EXPECT_FALSE(game.Shows("MysteryBoxBonusOrderMenu"));
}

TEST_F(OrdersJourney, AnotherWorkbenchAddsAJobAndTheBoardSurvivesARestart) {
    Enter({.prepare = [](LocalPlayer& player) {
        auto* stand = As<Item::BuildingItem>(player.AddItems(GameData::Find<ItemDescription>(kJuiceStand), 1).at(0));
        stand->SetDefaultLayout({9, 6}, BuildingFacing{});
        // A start 60 seconds in the past has the stand finished by the time the world opens, so
        // that a single tap unwraps it and makes it count as a kitchen.
        stand->FindComponent<Item::BuildableBuildingComponent>()->StartBuilding(NowUtc().AddSeconds(-60));
    }});
    OpenMap();
    game.Tap("LockedPin");
    EXPECT_TRUE(game.Shows("Own 2 kitchens to take one more order"));
    game.Tap("JobsMapMenu/Close");
    game.Tap("JuiceStand");
    game.WaitUntil([] { return Board().OrderItems().size() == 3; }, "a third order", 10);
    EXPECT_THAT(TakeOrderMethods(), ElementsAre("CreateRestaurantOrder"));

    const std::vector<std::string> before = DescribeBoard();
    RestartIntoWorld();
    EXPECT_EQ(DescribeBoard(), before);
    // Loading must find the saved orders and not draw new ones. A board filled anew would show
    // itself here by a "CreateRestaurantOrder".
    EXPECT_THAT(TakeOrderMethods(), IsEmpty());
}

TEST_F(OrdersJourney, TheLockedPinLeadsToTheShop) {
    Enter();
    OpenMap();
    game.Tap("LockedPin");
    // The locked place has nobody to speak at the counter, which says who will.
    EXPECT_TRUE(game.Shows("Counter/Quiet"));
    EXPECT_FALSE(game.Shows("Counter/Speech"));
    game.Tap("Go to shop");
    game.WaitFor("ShopMenu", 2);
    // Going to the shop closes the map altogether, so there is no instance left behind the shop's
    // menu.
    EXPECT_EQ(JobsMapMenu::Instance(), nullptr);
}

/// The pins stand at places drawn by chance, so each place is tried in turn with the chosen pin on it and a pin on
/// every other place: however the draw falls, the chosen pin, grown and ringed, keeps off its neighbours.
TEST_F(OrdersJourney, TheChosenPinKeepsOffThePinsBesideItAtEveryPlace) {
    Enter();
    OpenMap();
    JobsMapMenu& map = *JobsMapMenu::Instance();
    JobPinEntry* chosen = map.GetPins().front();
    map.SelectPin(chosen);
    // Choosing a pin makes it grow, and its bounds mean something only when that movement is over.
    WaitUntilAtRest();
    // A pin hangs below its place, and the places share one parent, so two steps up from the
    // chosen pin lead to the object that holds them all.
    const SceneObject& places = *chosen->Object()->Parent()->Parent();
    // Gives the first child of a place as its pin, or null when the place is empty.
    const auto pinAt = [&](int place) {
        const SceneObject* spot = places.Child(place);
        return spot->ChildCount() > 0 ? spot->Child(0) : nullptr;
    };
    AtEverySize([&](const std::string& size) {
        for (int place = 0; place < places.ChildCount(); ++place) {
            // Whatever stood there changes places with the chosen pin.
            SceneObject* left = chosen->Object()->Parent();
            // Moves the pin that stands here to the place the chosen one is about to leave. If the
            // chosen pin stands here already there is nothing to swap, and if the place is empty
            // the one left behind is filled below.
            if (SceneObject* standing = pinAt(place); standing && standing != chosen->Object()) {
                standing->SetParent(left);
            }
            chosen->Object()->SetParent(places.Child(place));
            // Fills the empty places with locked pins. After the first round all of them are
            // taken, so later rounds merely swap, and the overlap check below can rely on finding
            // a pin at each place.
            for (int other = 0; other < places.ChildCount(); ++other) {
                if (!pinAt(other)) {
                    Instantiate(Template("UI/Jobs/Pins/Locked"), places.Child(other));
                }
            }
            game.Wait(0.3);
            // Its gold ring is seen whole, with a strip of the map between it and any other pin.
            const Rect ringed = *WidgetBounds(*chosen->Object());
            // Widens the bounds by the room on all four sides. Bounds from (100, 100) to (160,
            // 180) become (92, 92) to (168, 188), so a neighbour that begins at x = 165 on the
            // same height fails although it does not touch the ring.
            const Rect withRoom = Rect::FromMinMax(ringed.Min() - Vec2(kRoomAroundTheChosenPin),
                                                   ringed.Max() + Vec2(kRoomAroundTheChosenPin));
            for (int other = 0; other < places.ChildCount(); ++other) {
                if (other != place) {
                    EXPECT_FALSE(withRoom.Overlaps(*WidgetBounds(*pinAt(other))))
                        << "the chosen pin at place " << place + 1 << " and the pin at " << other + 1 << " at " << size;
                }
            }
        }
    });
}

TEST_F(OrdersJourney, RandomDropsComeOncePerBucketWhileOrdersAreServedThroughALevel) {
    Enter({.level = 6});
    std::vector<JsonValue> commands;
    bool hasSliderShown = false;
    // Serves until the level is passed or can be passed. The limit of 40 keeps the test from
    // running on without end if experience stops coming.
    for (int served = 0; served < 40 && Player().LevelNumber() == 6 && !Player().CanLevelUp(); ++served) {
        // Restarts in the middle of the level to show that the drop goes on where it was and is
        // not created again. The commands so far are set aside first, so that both halves are
        // counted together at the end.
        if (served == 4) {
            std::ranges::copy(TakeCommands(), std::back_inserter(commands));
            RestartIntoWorld();
        }
        // The list has to be opened on the first round and again after the restart. Otherwise it
        // stays open from one order to the next.
        if (!game.Shows("OrdersMenu")) {
            OpenMap();
            game.Tap("ListButton");
        }
        StockOrder(*Board().FindOrderItemWithMenuOrder(RestaurantOrdersManager::FIRST_CLASSIC_MENU_ORDER));
        game.Tap("20/Serve");
        // The slider may come and go between two orders, so it is looked for every half second,
        // and one sighting is enough.
        for (int look = 0; look < 4; ++look) {
            game.Wait(0.5);
            hasSliderShown = hasSliderShown || game.Shows("FridgeSlider");
        }
    }
    game.WaitUntilGone("OrdersMenu", 3);
    EXPECT_TRUE(hasSliderShown);
    game.WaitUntilGone("FridgeSlider", 10);
    std::ranges::copy(TakeCommands(), std::back_inserter(commands));

    // The drops of the levels that this player was spared come too.
    const auto countForLevel = [&](const char* method) {
        return std::ranges::count_if(commands, [&](const JsonValue& command) {
            const std::string text = command.ToString();
            return text.find(method) != std::string::npos && text.find(kDropOfLevelSix) != std::string::npos;
        });
    };
    EXPECT_EQ(countForLevel("CreateRandomDrop"), 1);
    EXPECT_EQ(countForLevel("PickRandomDropReward"), 8);
}

TEST_F(OrdersJourney, AnOrderOfUnknownThingsShowsAndSaves) {
    Enter({.prepare = [](LocalPlayer& player) {
        const auto order = As<RestaurantOrderItem>(GameData::Find<ItemDescription>(230001)->CreateItem());
        // An ingredient without a description stands for one that the game data does not know. The
        // order must still get a pin and a row, and it must come through saving and loading with
        // that ingredient marked as stale.
        order->AddOrderIngredientItem(nullptr, 2, false);
        order->pinId = 77;
        order->menuOrder = 20;
        player.AddItem(order);
    }});
    OpenMap();
    game.Tap("ReadyPin");
    game.Tap("ListButton");
    game.WaitFor("20/Serve", 2);
    RestartIntoWorld();
    EXPECT_TRUE(Board().OrderItems().at(0)->OrderIngredients().at(0)->IsStale());
}

TEST_F(OrdersJourney, ANotificationComesWhenTheCookingCompletesAnOrder) {
    Enter();
    const auto completable = GameData::Parse<CompletableOrderNotificationDescription>(R"(<n textId="OrderServe"/>)");
    EXPECT_THAT(completable->CreatePendingNotifications(), IsEmpty());
    EXPECT_EQ(Board().GetFirstAffordableOrderIngredient()->IngredientId(), kPancakes);

    auto* griddle = Player().FindItemComponent<Item::FoodBuildingComponent>();
    ASSERT_TRUE(griddle->TryQueueProduct(griddle->foodBuildingDescription->products.at(0), NowUtc()));
    EXPECT_NEAR(completable->CreatePendingNotifications().at(0).secondsFromNow, 10, 0.1);
    // A dish that is already cooking is no longer suggested as the next one to cook, although the
    // order still lacks it.
    EXPECT_EQ(Board().GetFirstAffordableOrderIngredient(), nullptr);
}

TEST_F(OrdersJourney, TheLinkLeadsThroughServingAJob) {
    Enter({.items = {{kPancakes, 1}}});
    Make<ToolTipOpenOrderMenu>(true)->Open();
    // The arrow must be there before each tap, so the link has to move on by itself from the
    // button to the pin and from the pin to serving.
    for (const char* target : {"OrdersButton", "ReadyPin", "Serve"}) {
        game.WaitFor("TutorialArrow", 2);
        game.Tap(target);
    }
    game.WaitUntilGone("TutorialArrow", 1);
    WaitUntilPaid();
}

TEST_F(OrdersJourney, AScriptHoldsTheMapUntilAPinIsTapped) {
    ChangeGameData(Group(kGroup, R"(<setJobsMapMenuProperties hideDialog="true"/><waitSelectPin/>)"));
    Enter({.items = {{kPancakes, 1}}});
    OpenMap();
    ASSERT_TRUE(Scripts().TryStartScriptGroup(kGroup));
    // The tap on Close must not close the map: the ready pin is tapped next and has to be there
    // still.
    TapThrough("JobsMapMenu/Close");
    TapThrough("ReadyPin");
    WaitForEnd();
    EXPECT_TRUE(JobsMapMenu::Instance()->SelectedPin()->IsReady());
    EXPECT_FALSE(game.Shows("JobsMapMenu/Speech"));
}

/// A script that shows neither the neighbour nor his words has the counter's room for a speech of its own, before a pin
/// is chosen and after; one that hides only his words keeps the counter, with its note while nobody is chosen.
class CounterJourney : public OrdersJourney, public testing::WithParamInterface<bool> {};

TEST_P(CounterJourney, IsLeftToAScriptThatHidesTheNeighbourAndHisWords) {
    const bool hidesTheNeighbour = GetParam();
    // The bool is written as "true" or "false" into hideAvatar, while the words are hidden in both
    // runs. With "true" the whole counter is gone; with "false" it stays and shows its quiet note.
    ChangeGameData(Group(kGroup, fmt::format(R"(<spotlight offsetY="40"><target><findOrdersButton/></target></spotlight>
                                                <setJobsMapMenuProperties hideAvatar="{}" hideDialog="true"/>
                                                <waitSelectPin/>)",
                                             hidesTheNeighbour)));
    Enter({.items = {{kPancakes, 1}}});
    ASSERT_TRUE(Scripts().TryStartScriptGroup(kGroup));
    TapThrough("OrdersButton");
    game.WaitFor("ReadyPin", 3);
    EXPECT_EQ(game.Shows("JobsMapMenu/Counter"), !hidesTheNeighbour);
    EXPECT_EQ(game.Shows("JobsMapMenu/Counter/Quiet"), !hidesTheNeighbour);
    TapThrough("ReadyPin");
    WaitForEnd();
    EXPECT_EQ(game.Shows("JobsMapMenu/Counter"), !hidesTheNeighbour);
    EXPECT_FALSE(game.Shows("JobsMapMenu/Speech"));
    // Hiding the counter must not take the serving side of the menu with it.
    EXPECT_TRUE(game.Shows("JobsMapMenu/Side/Regular/Serve"));
}

// Gives the two runs readable names in place of numbers; true is the run that hides the neighbour
// as well.
INSTANTIATE_TEST_SUITE_P(Hiding, CounterJourney, testing::Bool(), [](const testing::TestParamInfo<bool>& info) {
    return info.param ? "NeighbourAndWords" : "WordsAlone";
});

}  // namespace
