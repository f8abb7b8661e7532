/*
 * Plays one act of help through two games in turn: Ben asks for a line of his truck's order, Ada
 * visits and fills it, and Ben's next session takes it. Both sides meet only in the backend store,
 * so what one has done is flushed before the other first takes over. The checks read both ends,
 * the widgets and items of the game being played and the messages that the store holds for Ben.
 */
#include <gmock/gmock.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "backend/store/Player.h"
#include "engine/widgets/Widget.h"
#include "game/foundation/shell/MainController.h"
#include "game/items/LocalPlayer.h"
#include "game/orders/truck/FoodTruckOrderIngredient.h"
#include "game/orders/truck/FoodTruckOrderItem.h"
#include "game/server/records/MessageNodes.h"
#include "game/server/records/ResponseNodes.h"
#include "game/social/friends/FriendVisitMenu.h"
#include "game/social/help/HelpService.h"
#include "game/world/buildings/buildable/BuildableBuildingComponent.h"
#include "tests/support/TwoGames.h"

using testing::ElementsAre;

namespace {

constexpr int kTruck = 204004;

// Runs as the `prepare` step of PlayAs, before Ben's world is used. The player must already have
// item 204004 with its buildable component, as both results are followed at once.
void WithTruck(LocalPlayer& player) {
    player.FindItem(kTruck)->FindComponent<Item::BuildableBuildingComponent>()->SetBuilt();
}

/// The room between a window's card and its edge.
constexpr float kWindowPadding = 30;

class TruckHelpTwoGamesJourney : public TwoGames {
protected:
    /// Of the town shown: Ben's, also while Ada visits it.
    static FoodTruckOrderItem& Order() {
        // Looked up anew at each call, because switching sides or visiting changes the player in
        // view. Keep no reference to it across PlayAs or VisitByCode.
        return *MainController::GetCurrentlyViewedPlayer()->FindItemWithType<FoodTruckOrderItem>();
    }
    // Counts from 0, so Line(1) is the second ingredient: the one tapped as "Line1" and passed as
    // 1 to HelpWithFoodTruckOrder.
    static FoodTruckOrderIngredient& Line(int index) { return *Order().OrderIngredients()[index]; }

    // Without PELLBROOK_SHOTS it does nothing, not even the wait, so a run that takes pictures
    // spends a second more of game time at each call.
    void SaveShot(const std::string& name) {
        if (const char* folder = std::getenv("PELLBROOK_SHOTS")) {
            Game().Wait(1);
            Game().SaveScreenshot(std::string(folder) + "/" + name + ".png");
        }
    }

    // Asks the store rather than a game, so it can count Ben's messages while Ada plays. Messages
    // of other kinds add 0.
    int TruckHelpMessagesOf(Side side) {
        int count = 0;
        WithStore([&](Backend::Store& store) {
            const JsonValue messages = Backend::Player::Find(store, UserId(side))->Messages();
            for (const JsonValue& message : messages.Items()) {
                count += message["_t"] == JsonValue("FoodTruckHelpMessageNode") ? 1 : 0;
            }
        });
        return count;
    }
};

}  // namespace

TEST_F(TruckHelpTwoGamesJourney, AdaLoadsALineOfBensTruckWhichHeAcceptsOnceAndASecondHelpIsRefused) {
    PlayAs(kBen, {.level = 12, .coins = 5000, .cash = 50, .prepare = WithTruck});
    // Line() follows what it finds without a check, so the order has to exist before the first
    // call.
    Game().WaitUntil([] { return Player().FindItemWithType<FoodTruckOrderItem>() != nullptr; }, "Ben's order", 10);
    Game().Tap("FoodTruck");
    Game().WaitFor("FoodTruckMenu");
    Game().Tap("Line1");
    Game().Tap("Detail/Ask");
    Game().Tap("FoodTruckMenu/Close");
    // Read while Ben's town is in view, since Ada's stock is prepared from them before she gets
    // there.
    const int ingredient = Line(1).IngredientId();
    const int count = Line(1).count;
    FlushJournal();

    // Exactly what the line needs, so that giving it leaves her with 0.
    PlayAs(kAda, {.level = 12, .coins = 5000, .cash = 50, .items = {{ingredient, count}}});
    VisitByCode(kBen);
    EXPECT_TRUE(Game().Shows("PlayerBanner/Bookmarked")) << "Ben is bookmarked, and his banner shows the bond";
    EXPECT_FALSE(Game().Shows("PlayerBanner/Bookmark"));
    SaveShot("truck-help-visit");
    Game().Tap("FoodTruck");
    Game().WaitFor("FoodTruckMenu");
    {
        // Ben's reward bar and buttons are his own: Ada's window ends with the cards, with no empty band below.
        const Rect window = Game().Object("FoodTruckMenu").Get<Widget>()->WorldRect();
        const Rect detail = Game().Object("FoodTruckMenu/Detail").Get<Widget>()->WorldRect();
        EXPECT_FALSE(Game().Shows("FoodTruckMenu/Reward"));
        // The gap may be 30 and a rounding's worth: 30.9 passes, 31 fails.
        EXPECT_LT(detail.y - window.y, kWindowPadding + 1);
    }
    Game().Tap("Line1");
    Game().Tap("Detail/Give");
    Game().WaitUntil([] { return Line(1).LocalHelpMessage() != nullptr; }, "the server takes the help", 20);
    SaveShot("truck-help-given");
    EXPECT_TRUE(Game().Shows("Line1/Tick"));
    EXPECT_TRUE(Game().Shows("Line1/Helper"));
    // Player() is still Ada during the visit, while Line() reads Ben's order.
    EXPECT_EQ(Player().GetItemCount(ingredient), 0) << "Ada's units went to Ben's truck";
    EXPECT_EQ(TruckHelpMessagesOf(kBen), 1);

    // A second help with the same line, as from a game that had not seen the first.
    std::vector<int> refusals;
    HelpService* help = HelpService::Instance();
    // The handler writes to the local `refusals`, so it is taken off again, under the same key
    // `help`, before the test goes on. A null result counts as one without errors, and the wait
    // below continues.
    help->helpEvent.Subscribe(help, [&](HelpResultNode* result) {
        for (const Ptr<ServerErrorNode>& error : result ? result->errors : RecordList<Ptr<ServerErrorNode>>()) {
            refusals.push_back(error->errorCode);
        }
    });
    // Goes straight to the service, as the window already shows this line as helped.
    help->HelpWithFoodTruckOrder(UserId(kBen), Line(1).OrderId(), 1);
    help->EndBatch();
    Game().WaitUntil([&] { return !refusals.empty(); }, "the server's answer", 20);
    // Exactly one error with this code. The message count, still 1 below, shows that the refused
    // help left nothing behind.
    EXPECT_THAT(refusals, ElementsAre(402));
    help->helpEvent.UnsubscribeAll(help);
    EXPECT_EQ(TruckHelpMessagesOf(kBen), 1);

    Game().Tap("FoodTruckMenu/Close");
    Game().Tap("GoHomeButton");
    WaitForWorld();
    FlushJournal();

    PlayAs(kBen);
    // Nothing is tapped here: Ben's game takes the waiting help by itself after it loads.
    Game().WaitUntil([] { return Line(1).IsComplete(); }, "Ben takes Ada's help", 10);
    FlushJournal();
    EXPECT_EQ(TruckHelpMessagesOf(kBen), 0) << "accepted, the message is gone";
    // Leaving and coming back loads Ben's game again, when a help left waiting would be taken a
    // second time.
    PlayAs(kAda);
    PlayAs(kBen);
    EXPECT_TRUE(Line(1).IsComplete());
    EXPECT_EQ(Order().GetNumberOfCompletedSubOrders(), 1) << "the help is counted once";
}
