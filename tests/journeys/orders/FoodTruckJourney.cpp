/*
 * Plays the food truck's round in the running game: the stop is built, an order is loaded and sent
 * off, the truck stays away for a cooldown and then comes back. Most tests enter with the stop
 * already built, move the clock on with Skip, and then check three things: how the stop looks, how
 * much time the order has left, and which truck calls the game has reported. Reading those calls
 * also clears them, so each check covers just what happened since the one before, and the order of
 * the checks matters. The remaining tests cover upgrades, friends' help, quests, links and a visit
 * to a neighbour's truck.
 */
#include <fmt/format.h>

#include <string>

#include "app/LocalBackend.h"
#include "backend/store/Player.h"
#include "engine/base/Json.h"
#include "engine/scene/SceneObject.h"
#include "game/actors/GameActor.h"
#include "game/actors/GameActorManager.h"
#include "game/foundation/assets/SceneObjectDatabase.h"
#include "game/foundation/shell/MainController.h"
#include "game/foundation/shell/ZarvoConstants.h"
#include "game/foundation/time/DateTimeManager.h"
#include "game/items/LocalPlayer.h"
#include "game/orders/truck/FoodTruckComponent.h"
#include "game/orders/truck/FoodTruckNotifications.h"
#include "game/orders/truck/FoodTruckOrderItem.h"
#include "game/orders/truck/ToolTipOpenFoodTruckMenu.h"
#include "game/production/ingredients/IngredientItemDescription.h"
#include "game/quests/actions/BasicGameActions.h"
#include "game/quests/actions/GameActionQueue.h"
#include "game/quests/model/Quest.h"
#include "game/quests/model/QuestItem.h"
#include "game/quests/tasks/QuestProgressTask.h"
#include "game/quests/tasks/QuestTask.h"
#include "game/server/login/UserManager.h"
#include "game/server/login/VisitFriendSource.h"
#include "game/server/records/OrderNodes.h"
#include "game/server/records/QuestNodes.h"
#include "game/ui/menus/UIController.h"
#include "game/world/buildings/Building.h"
#include "game/world/buildings/BuildingManager.h"
#include "game/world/buildings/buildable/BuildableBuildingComponent.h"
#include "game/world/cameras/MoveCamera.h"
#include "game/world/ground/GameGround.h"
#include "tests/support/GameDataFixture.h"
#include "tests/support/InEachLanguage.h"
#include "tests/support/Journey.h"

using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

constexpr int kTruck = 204004;
constexpr int kBronzeVoucher = 145004;
constexpr double kHour = 3600;
// A truck stays 8 * 3600 = 28800 seconds and is then away for 7200. The tests skip by these
// amounts and compare what is left with them.
constexpr double kStay = 8 * kHour;
constexpr double kCooldown = 2 * kHour;
// Longer than the truck needs to drive off; the tests wait this long before they look at what the
// departure left behind.
constexpr double kDriveSeconds = 4.2;

class FoodTruckJourney : public Journey {
protected:
    // Looks the order up at every call, because a departure puts another in its place. The result
    // is dereferenced, so the player has to be loaded.
    static FoodTruckOrderItem& Order() { return *Player().FindItemWithType<FoodTruckOrderItem>(); }
    static Item::FoodTruckComponent& Truck() { return *Player().FindItemComponent<Item::FoodTruckComponent>(); }
    static Building& Stop() { return *BuildingManager::Instance()->GetBuildingWithId(kTruck); }
    // The name's ending tells the state: Construction, Wrapped, Level1, Golden or Away.
    static std::string Look() { return Stop().Content()->Name(); }
    /// Whether the parked truck's look has been built since the game started.
    static bool IsTruckLookKept() {
        return SceneObjectDatabase::Instance()->IsSceneObjectCached("Buildings/FoodTruck/Level1");
    }

    /// With the truck on its way in for the first time, and the story done but for `openQuest`.
    void EnterWithTruck(int completedOrders = 0, int openQuest = 0) {
        EnterWorld({.level = 12, .coins = 5000, .cash = 500, .prepare = [=](LocalPlayer& player) {
                        // The quest is opened by way of the save record: write it out, strike the
                        // quest from the completed ones, read it back. With the default of 0 the
                        // story stays done.
                        const auto quests = As<QuestItemNode>(player.GetQuestItem()->WriteSaveData());
                        std::erase(quests->completeQuestIds, openQuest);
                        player.GetQuestItem()->ReadSaveData(*quests);
                        Item::BaseItem* truck = player.FindItem(kTruck);
                        truck->FindComponent<Item::BuildableBuildingComponent>()->SetBuilt();
                        for (int i = 0; i < completedOrders; ++i) {
                            // Raises the count of completed orders without playing them; the tests
                            // that upgrade the truck ask for 3.
                            truck->FindComponent<Item::FoodTruckComponent>()->OnOrderCompleted();
                        }
                    }});
        // Takes the calls of the first arrival out of the way, so that a test's own check begins
        // with an empty list.
        EXPECT_THAT(TruckMethods(), ElementsAre("CreateFirstFoodTruckOrder", "StartFoodTruckOrder"));
    }

    std::vector<std::string> TruckMethods() {
        std::vector<std::string> methods = TakeMethods();
        // Entering the world and playing on report other calls too; dropping them lets the tests
        // compare the whole list exactly.
        std::erase_if(methods, [](const std::string& method) { return method.find("FoodTruck") == std::string::npos; });
        return methods;
    }

    void Spend(const char* button) {
        game.Tap(button);
        // A button that is still there after the first tap wants a second one to confirm the
        // spending. One that acted at once is gone and is not tapped again.
        if (game.Shows(button)) {
            game.Tap(button);
        }
    }

    void LoadEveryLine() {
        for (FoodTruckOrderIngredient* line : Order().OrderIngredients()) {
            // Hands over exactly what the line asks for, so that loading it never runs into a
            // shortage. The truck's menu has to be open already.
            Player().AddItems(line->ingredientItemDescription, line->count);
            const std::string entry = fmt::format("Line{}", line->SlotIndex());
            game.Tap(entry);
            game.Tap("Detail/Load");
            EXPECT_TRUE(game.Shows(entry + "/Tick"));
        }
    }

    // Needs a truck with enough completed orders and a player who can pay. It leaves the works
    // running and every truck menu closed.
    void StartUpgrade() {
        game.Tap("FoodTruck");
        game.Tap("LevelButton");
        game.Tap("Stars/01");
        EXPECT_EQ(game.TextOf("Bonus"), "The truck as it first rolled into town")
            << "the first star says something too";
        game.Tap("Stars/02");
        EXPECT_EQ(game.TextOf("Bonus"), "10% chance of a golden truck");
        game.Tap("LevelUp/Upgrade");
        game.Tap("FoodTruckUpgradeConfirmMenu/Yes");
        EXPECT_THAT(Look(), EndsWith("Construction"));
        EXPECT_FALSE(game.Shows("FoodTruckMenu"));
    }

    void Unpack() {
        // The parcel appears only when the works are over, so callers first skip their time: 121
        // seconds for building the stop, 601 for the upgrade.
        game.WaitUntil([] { return Look().ends_with("Wrapped"); }, "the parcel", 1);
        game.Tap("FoodTruck");
        game.WaitUntil([] { return Stop().IsBuildingCompleted(); }, "the unpacking", 3);
    }

    void FollowLink() {
        GameActionQueue::Instance()->QueueAction(
            Make<OpenToolTipLinkGameActionDescription>(Make<ToolTipOpenFoodTruckMenu>()));
        game.Wait(1.5);
        // Whatever the link led to, its action has to finish; one left current would hold up
        // everything queued after it.
        EXPECT_FALSE(GameActionQueue::Instance()->CurrentGameAction());
    }
};

TEST_F(FoodTruckJourney, IsBuiltFilledSentOffAndCalledBack) {
    // Uses the plain entry rather than EnterWithTruck, as the stop must still be unbuilt and have
    // its price.
    EnterWorld({.level = 12, .coins = 1000, .cash = 500});
    game.Tap("FoodTruck");
    EXPECT_FALSE(game.Shows("BuildableRepairMenu/Costs/Free")) << "the stop has a price";
    Spend("BuildableRepairMenu/Build");
    game.Skip(121);
    Unpack();
    EXPECT_TRUE(Stop().IsContentAnimationPlaying("CruiseShipStationary"));
    EXPECT_THAT(TruckMethods(), ElementsAre("CreateFirstFoodTruckOrder", "StartFoodTruckOrder"));

    game.Tap("FoodTruck");
    LoadEveryLine();
    // The order has three lines, and each is reported by itself as it is loaded.
    EXPECT_EQ(TruckMethods(), std::vector<std::string>(3, "CompleteFoodTruckOrderIngredient"));
    // The rewards are read before the truck is sent, because Order() gives the next order
    // afterwards.
    const int exp = Order().GetRewardExp();
    const int coins = Order().GetRewardCoins();
    const int coinsBefore = Player().Coins();
    game.Tap("FoodTruckMenu/Send");
    const std::vector<std::string> texts = game.VisibleTexts();
    const std::vector<std::string> amounts{std::to_string(exp), "1", std::to_string(coins)};
    // Looks for the three amounts as an unbroken run on the screen: experience, one voucher,
    // coins. The same numbers scattered about would not do.
    EXPECT_FALSE(std::ranges::search(texts, amounts).empty()) << game.DescribeScreen();
    game.Tap("Collect");
    EXPECT_TRUE(Stop().IsContentAnimationPlaying("CruiseShipDepart"));
    EXPECT_EQ(Player().Coins(), coinsBefore + coins);
    EXPECT_EQ(Player().GetItemCount(kBronzeVoucher), 1);
    game.Wait(kDriveSeconds);
    EXPECT_THAT(Player().GetPendingLootRewards(), IsEmpty());
    EXPECT_THAT(TruckMethods(), ElementsAre("CompleteAndCreateFoodTruckOrder"));

    // The whole record of the next order is compared as text, so a restart may not draw a new
    // order or change a single field.
    const std::string next = Order().WriteSaveData()->ToJSONString();
    RestartIntoWorld();
    EXPECT_EQ(Order().WriteSaveData()->ToJSONString(), next);
    EXPECT_EQ(Truck().CompletedOrderCount(), 1);
    EXPECT_THAT(Look(), EndsWith("Away"));
    EXPECT_FALSE(IsTruckLookKept()) << "a truck that is away comes without building the parked one";
    game.Tap("FoodTruckSign");
    Spend("FoodTruckAwayMenu/Skip");
    EXPECT_LT(Player().Cash(), 500);
    game.WaitUntil([] { return Stop().IsContentAnimationPlaying("CruiseShipArrive"); }, "the arrival", 1);
    EXPECT_THAT(Look(), EndsWith("Level1"));
    game.Skip(kCooldown + 1);
    game.Wait(1);
    // Skipping the cooldown started the stay at once, and two hours of it have passed: 28800 -
    // 7200 = 21600 seconds are left. Had the old cooldown's end started it again, nearly all 28800
    // would remain.
    EXPECT_NEAR(Order().duration->GetTimeLeft(NowUtc()), kStay - kCooldown, 10);
    // The skip alone is reported; the end of the cooldown that was paid for must not send a start
    // as well.
    EXPECT_THAT(TruckMethods(), ElementsAre("SkipFoodTruckCooldown"));
}

TEST_F(FoodTruckJourney, ALinkToATruckThatIsNotThereOpensNothingAndHoldsNothingUp) {
    EnterWorld({.level = 12});
    Building* truck = BuildingManager::Instance()->GetBuildingWithId(kTruck);
    ASSERT_NE(truck, nullptr);
    truck->RemoveFromMap(true);
    // Destroyed at once rather than at the end of a frame, so that the link cannot find the
    // building any more.
    DestroyNow(truck->Object());
    const auto link = Make<ToolTipOpenFoodTruckMenu>();
    int opened = 0;
    link->OpenEvent.Subscribe(link.Get(), [&] { ++opened; });
    GameActionQueue::Instance()->QueueAction(Make<OpenToolTipLinkGameActionDescription>(link));
    game.Wait(1.5);
    EXPECT_FALSE(GameActionQueue::Instance()->CurrentGameAction());
    // The link announces that it was followed even though there is no menu to open, and does so
    // only once.
    EXPECT_EQ(opened, 1);
    EXPECT_FALSE(game.Shows("FoodTruckMenu"));
    EXPECT_TRUE(game.CanTap("EditButton"));
}

// The third level asks for planks besides coins: the planks' tooltip stands clear of the showroom and the button,
// whether he is short of them or has them.
TEST_F(FoodTruckJourney, TheUpgradesPriceShowsItsToolTipsClearOfTheMenu) {
    EnterWorld({.level = 12, .coins = 5000, .cash = 500, .prepare = [](LocalPlayer& player) {
                    Item::BaseItem* truck = player.FindItem(kTruck);
                    truck->FindComponent<Item::BuildableBuildingComponent>()->SetBuilt();
                    auto* component = truck->FindComponent<Item::FoodTruckComponent>();
                    const auto node = As<FoodTruckBuildingComponentNode>(component->WriteSaveData());
                    node->level = 2;
                    component->ReadSaveData(*node);
                    for (int i = 0; i < 10; ++i) {
                        // The orders are counted after the changed record has been read back, so
                        // that the reading cannot undo them.
                        component->OnOrderCompleted();
                    }
                }});
    game.Tap("FoodTruck");
    game.Tap("LevelButton");
    WaitUntilAtRest();
    ASSERT_TRUE(game.Shows("FoodTruckLevelUpMenu/LevelUp/Upgrade"));
    ExpectEachCostsToolTipClearOfTheMenu("FoodTruckLevelUpMenu", "LevelUp/Costs");
    game.PressKey(Key::Escape);
    WaitUntilAtRest();

    // The second round is for a player who has the planks. The menu was closed first, so its price
    // is drawn afresh.
    Player().AddItems(GameData::Find<IngredientItemDescription>(49010), 3);
    game.Tap("LevelButton");
    WaitUntilAtRest();
    ExpectEachCostsToolTipClearOfTheMenu("FoodTruckLevelUpMenu", "LevelUp/Costs");
}

TEST_F(FoodTruckJourney, AnUpgradeDuringAStayBringsAGoldenTruckThatStaysItsFullTime) {
    EnterWithTruck(3);
    game.Skip(kHour);
    StartUpgrade();
    // The upgrade costs 1000 of the 5000 coins that EnterWithTruck gives.
    EXPECT_EQ(Player().Coins(), 4000);
    EXPECT_THAT(TruckMethods(), ElementsAre("UpgradeFoodTruck"));
    game.Skip(601);
    Unpack();
    EXPECT_THAT(Look(), EndsWith("Golden"));
    EXPECT_TRUE(Stop().IsContentAnimationPlaying("CruiseShipStationary"));
    game.Wait(2);
    game.Tap("Continue");
    game.Wait(1);
    std::vector<JsonValue> replacements = TakeCommands();
    // Keeps only commands that name an old order, which are those that replace one order with
    // another.
    std::erase_if(replacements, [](const JsonValue& command) { return !command.Has("oldOrderId"); });
    ASSERT_EQ(replacements.size(), 1);
    // The backslash before the quote belongs to the text: the order is sent as JSON inside a JSON
    // string, so its quotes are escaped.
    EXPECT_THAT(replacements[0].ToString(), HasSubstr(R"(isGolden\":true)"));

    // An hour had passed before the upgrade. If the golden truck had only the rest of that stay,
    // it would be long gone here; it must last until a minute before its own 8 hours are up.
    game.Skip(kStay - 60);
    game.Wait(1);
    EXPECT_TRUE(Order().IsGolden() && Order().IsRunning());
    EXPECT_THAT(TruckMethods(), IsEmpty());
    game.Skip(60);
    game.Wait(kDriveSeconds);
    EXPECT_THAT(Look(), EndsWith("Away"));
    EXPECT_THAT(TruckMethods(), ElementsAre("CreateSubsequentFoodTruckOrder"));
}

TEST_F(FoodTruckJourney, AStayThatEndsDuringTheWorksLeavesThemStanding) {
    EnterWithTruck(3);
    game.Skip(kStay - 120);
    StartUpgrade();
    // The stay had 120 seconds left, so it ends about 80 seconds before this point, while the
    // works still have minutes to go.
    game.Skip(200);
    game.Wait(1);
    EXPECT_THAT(Look(), EndsWith("Construction"));
    FollowLink();
    // During the works the link leads to the menu for skipping them, which has to be closed before
    // the parcel can be tapped.
    game.Tap("AppointmentSkipMenu/Close");
    game.Skip(600);
    Unpack();
    EXPECT_TRUE(Order().IsGolden() && Order().IsRunning());
}

TEST_F(FoodTruckJourney, AnOrderIsReplacedOnlyOnceWhenItsTimeRunsOutUnderAMenu) {
    EnterWithTruck();
    game.Tap("FoodTruck");
    game.Tap("Dismiss");
    game.Tap("FoodTruckDiscardOrder/No");
    game.Tap("Dismiss");
    // The order's time runs out while the question is on the screen.
    game.Skip(kStay);
    // The answer comes too late: the order has already been replaced, and saying yes must not
    // replace it a second time.
    game.Tap("FoodTruckDiscardOrder/Yes");
    game.Wait(kDriveSeconds);
    EXPECT_THAT(TruckMethods(), ElementsAre("CreateSubsequentFoodTruckOrder"));

    game.Skip(kCooldown);
    game.Wait(1);
    game.Tap("FoodTruck");
    LoadEveryLine();
    game.Tap("FoodTruckMenu/Send");
    // Throws away what loading and sending reported, so that the next check sees only what the end
    // of the stay brings.
    TakeMethods();
    game.Skip(kStay);
    game.Wait(0.5);
    EXPECT_THAT(TruckMethods(), IsEmpty());
    // Leaving the rewards with the back key still collects them, as the empty list of pending loot
    // shows.
    game.PressKey(Key::Escape);
    game.Wait(kDriveSeconds);
    EXPECT_THAT(Player().GetPendingLootRewards(), IsEmpty());
    // The 8 hours skipped under the menu also cover the next truck's cooldown of 2, so its start
    // is all there is left to report.
    EXPECT_THAT(TruckMethods(), ElementsAre("StartFoodTruckOrder"));
}

TEST_F(FoodTruckJourney, TheNextCooldownCountsFromTheDeparture) {
    EnterWithTruck();
    game.Quit();
    game.Skip(kStay + kHour);
    game.Start();
    WaitForWorld();
    // After 9 hours away the truck left at the end of the eighth, so one of its two hours of
    // cooldown is over and 3600 seconds remain. Counting from the return would leave 7200.
    EXPECT_NEAR(Order().cooldown->GetTimeLeft(NowUtc()), kHour, 30);
    EXPECT_THAT(Look(), EndsWith("Away"));
    EXPECT_FALSE(IsTruckLookKept()) << "the order that took the ended one's place is still away";
    const auto arrival = GameData::Parse<FoodTruckArriveNotificationDescription>(R"(<n textId="FoodTruck"/>)");
    EXPECT_NEAR(arrival->CreatePendingNotifications().at(0).secondsFromNow, kHour, 30);

    // A day and more away, but back before Wednesday's bingo fair, whose opening speech would stand in front of the
    // truck.
    game.Quit();
    game.Skip(30 * kHour);
    game.Start();
    WaitForWorld();
    // The cooldown ended about 29 hours ago, yet the stay is whole: it begins when the player is
    // back, and no order came and went while he was away.
    EXPECT_NEAR(Order().duration->GetTimeLeft(NowUtc()), kStay, 30);
    const auto leaving = [](int ordersLeft) {
        const std::string xml = fmt::format(R"(<n textId="FoodTruck" timeLeft="PT1H" ordersLeft="{}"/>)", ordersLeft);
        return GameData::Parse<FoodTruckLeaveNotificationDescription>(xml)->CreatePendingNotifications();
    };
    EXPECT_THAT(leaving(3), IsEmpty());
    // The notice is due an hour before the truck leaves: 28800 - 3600 = 25200 seconds from now. A
    // limit of 3 gives no notice and a limit of 4 gives one.
    EXPECT_NEAR(leaving(4).at(0).secondsFromNow, kStay - kHour, 30);

    game.Tap("FoodTruck");
    game.Tap("Dismiss");
    game.Tap("FoodTruckDiscardOrder/Yes");
    // Sending the truck away early starts a full cooldown at that moment, whatever was left of the
    // stay.
    EXPECT_NEAR(Order().cooldown->GetTimeLeft(NowUtc()), kCooldown, 5);
}

TEST_F(FoodTruckJourney, MissingUnitsAreBoughtAndAFriendsHelpIsAcceptedOnce) {
    EnterWithTruck();
    FoodTruckOrderIngredient& lacking = *Order().OrderIngredients()[0];
    // Takes away the whole stock, so that loading the first line has to go through the offer to
    // buy what is missing.
    Player().RemoveItem(lacking.IngredientId(), Player().GetItemCount(lacking.IngredientId()));
    // The menu is made at its first opening, and still tells the truck when it closes.
    EXPECT_EQ(UIController::Instance()->Object()->FindChild("FoodTruckMenu"), nullptr);
    FollowLink();
    game.Tap("Line0");
    game.Tap("Detail/Load");
    Spend("NotEnoughProductsMenu/Buy");
    game.WaitFor("Line0/Tick", 1);
    game.Tap("Line1");
    game.Tap("Detail/Ask");
    EXPECT_EQ(game.TextOf("Requests"), "1/3");
    game.Tap("FoodTruckMenu/Close");
    game.WaitFor("AskedForShipHelpIndicator", 1);

    const auto withAccount = [this](const std::function<void(Backend::Player)>& use) {
        // Finds the account anew in the server's store each time, so it shows what has really
        // arrived there and not what the game believes.
        GetBackend().server.WithStore(
            [&](Backend::Store& store) { use(Backend::Player::Find(store, Player().userId).value()); });
    };
    withAccount([](Backend::Player account) {
        // Help for the line that was asked for comes twice, then for a line that was not asked
        // for, and last for two that cannot exist, one too high and one negative.
        for (int index : {1, 1, 2, 7, -1}) {
            account.AddMessage(JsonValue::Object(
                {{"_t", "FoodTruckHelpMessageNode"}, {"helperId", "townKofi"}, {"orderId", 240002}, {"index", index}}));
        }
    });
    RestartIntoWorld();
    TakeMethods();
    game.WaitFor("HelpInfoPanel", kDriveSeconds);
    // Sends what the game still holds back, as the server's messages are read next.
    FlushJournal();
    // One line was bought and one was filled by the friend. The second message for the same line
    // and the three others complete nothing more.
    EXPECT_EQ(Order().GetNumberOfCompletedSubOrders(), 2);
    EXPECT_FALSE(game.Shows("AskedForShipHelpIndicator"));
    withAccount([](Backend::Player account) { EXPECT_EQ(account.Messages().Items().size(), 3); });

    game.Tap("FoodTruck");
    game.Skip(kStay);
    game.WaitUntilGone("FoodTruckMenu", 1);
    FlushJournal();
    // Three of the five messages were left while the order ran; they go when it ends, so they
    // cannot count for the next one.
    withAccount([](Backend::Player account) { EXPECT_THAT(account.Messages().Items(), IsEmpty()); });
}

TEST_F(FoodTruckJourney, ALoadedLineCountsForEveryQuestTaskThatWaitsForOneAndPaysAllSixPrizes) {
    constexpr int kQuest = 319900;
    std::string tasks;
    for (int id = 1; id <= 4; ++id) {
        // Four tasks wait for the same action, and each needs three of it, so a single line cannot
        // finish the quest and take it off the active list before it is read below.
        tasks += fmt::format(R"(<questProgress id="{}" action="CompleteFoodTruckOrderIngredient" count="3"/>)", id);
    }
    ChangeGameData(fmt::format(R"(<storyQuest id="{}" name="Loading" actorId="1503"><tasks>{}</tasks></storyQuest>)",
                               kQuest, tasks));
    EnterWithTruck(0, kQuest);
    ASSERT_TRUE(Player().GetQuestItem()->GetActiveQuest(kQuest));

    game.Tap("FoodTruck");
    const FoodTruckOrderIngredient& line = *Order().OrderIngredients()[0];
    Player().AddItems(line.ingredientItemDescription, line.count);
    game.Tap("Line0");
    game.Tap("Detail/Load");
    game.WaitUntil([] { return Player().GetPendingLootRewards().empty(); }, "the six prizes", 5);
    for (const QuestTask* task : Player().GetQuestItem()->GetActiveQuest(kQuest)->GetTasks()) {
        // One loaded line brings every task to 1 of 3: it is not used up by the first task, nor
        // counted more than once for any.
        EXPECT_EQ(As<QuestProgressTask>(task)->GetProgress(), 1) << task->description->id;
    }
}

TEST_F(FoodTruckJourney, IsOutOfSightUntilItsLevel) {
    EnterWorld({.level = 6});
    EXPECT_FALSE(Stop().Object()->IsActiveSelf());
    FollowLink();
    // The truck appears in the running game as soon as the level is reached, with no restart.
    Player().SetLevel(Player().GetNextLevel());
    EXPECT_TRUE(Stop().Object()->IsActiveSelf());
}

TEST_F(FoodTruckJourney, BearsAnOrderWithoutLinesOrWithAStaleOne) {
    // Replaces the template with one that has no lines. This has to be done before entering, so
    // that the first order is made from it.
    ChangeGameData(R"(<orderTemplate id="240101" order="HARD"/>)");
    EnterWithTruck();
    game.Tap("FoodTruck");
    // With nothing to load, the order counts as complete and can be sent straight away.
    game.Tap("FoodTruckMenu/Send");
    game.Tap("Collect");
    game.Wait(kDriveSeconds);
    game.Tap("FoodTruckSign");
    Spend("FoodTruckAwayMenu/Skip");
    game.Wait(1);

    const auto record = As<FoodTruckOrderItemNode>(Order().WriteSaveData());
    // Adds a line whose ingredient id the game data is not expected to know, as an old save might
    // contain.
    record->ingredients.push_back(Utils::JsonNode::Create<OrderIngredientNode>(R"({"id":49999,"count":2})"));
    Order().ReadSaveData(*record);
    game.Tap("FoodTruck");
    game.Tap("Line0");
    game.Tap("Detail/Load");
    RestartIntoWorld();
    EXPECT_EQ(Order().OrderIngredients().at(0)->IngredientId(), 49999);
    // The stale line stays in the save, but it must not keep the order from being completed, or
    // the truck could never be sent.
    EXPECT_TRUE(Order().IsComplete());
}

}  // namespace

TEST_F(FoodTruckJourney, TheWorksOfAnUpgradeCountDownOverTheTruckAndGoWhenTheyEnd) {
    EnterWithTruck(3);
    StartUpgrade();
    game.WaitFor("BuildableBuildingIndicator/Bubble", 2);
    const std::string first = game.TextOf("BuildableBuildingIndicator/Bubble/Label");
    game.Wait(2);
    EXPECT_NE(game.TextOf("BuildableBuildingIndicator/Bubble/Label"), first) << "it counts every second";
    game.Skip(601);
    // The countdown has to go when the time is up, before the player unpacks anything.
    game.WaitUntilGone("BuildableBuildingIndicator", 2);
    Unpack();
}

namespace {

/// A newcomer at a neighbour's truck, whose one crate that asks for help waits for a level he has not reached: the
/// panel beside the crates says that there is nothing for him to help with, rather than ask him to choose one.
class NewcomerAtAFriendsTruckJourney : public InEachLanguage<Journey> {};

}  // namespace

TEST_P(NewcomerAtAFriendsTruckJourney, HearsThatNothingThereIsHisToHelpWith) {
    // At this level the truck stop in the player's own town is still hidden, but the neighbour's
    // can be visited.
    EnterWorld({.level = 5});
    UserManager::Instance()->ReloadGameForPlayer("townHector", VisitFriendSource::Friend_Bar);
    game.WaitUntil([] { return MainController::IsVisitingFriend(); }, "Hector's town");
    WaitForWorld();
    WaitUntilAtRest();
    Building* truck = nullptr;
    for (Building* building : BuildingManager::Instance()->Buildings()) {
        // Compares the description's id, as the building belongs to the neighbour's town and not
        // to the player's own items.
        if (building->GetBuildingItemDescription()->id == ZarvoConstants::FOOD_TRUCK_BUILDING_ID) {
            truck = building;
        }
    }
    ASSERT_NE(truck, nullptr);
    const Vec3 place = truck->Object()->Position();
    // Brings the truck to the middle of the view, since the tap below needs it on the screen.
    GameGround::Instance()->GetMoveCamera()->CenterZoomRotate(place.x, place.z, {}, {}, {}, 0);
    for (GameActor* actor : GameActorManager::Instance()->GameActors()) {
        // Townspeople walking past could stand in front of the truck and take the tap.
        actor->SetActive(false);
    }
    game.Wait(0.2);
    game.Tap(truck->Content());
    game.WaitFor("FoodTruckMenu");
    WaitUntilAtRest();
    EXPECT_TRUE(
        game.Shows(Said("Nothing here you can help with yet.", "Aún no hay nada aquí en lo que puedas ayudar.")));
    // The usual request to choose an order would be wrong here, as there is no crate he could
    // choose.
    EXPECT_FALSE(game.Shows("Select an order on the left"));
    ExpectWholeAtEverySize("a friend's truck with nothing to help with", [&](const std::string& size) {
        // The language and the size are both in the name, so that no picture overwrites another.
        KeepShot("truck-visited-nothing-to-help-" + GetParam() + "-" + size);
    });
}

// A parameterized test does not run until it is instantiated; the parameter is the language, which
// also goes into the pictures' names.
PLAY_IN_EACH_LANGUAGE(NewcomerAtAFriendsTruckJourney);
