// A week of two friends' lives on one shared server: they meet, visit and help, trade, found and join one club, chat,
// serve its event and a bingo board, and each puts his game down and takes it up again often. Every road is played
// in full by the journeys of its own feature; this one holds what a long life together must keep: at every restart
// both records are there, nothing paid is paid twice, and every batch that a game sent is in the server's journal.
#include <gmock/gmock.h>

#include <algorithm>
#include <array>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "backend/store/Player.h"
#include "backend/store/Store.h"
#include "engine/base/Json.h"
#include "game/foundation/shell/MainController.h"
#include "game/guilds/GuildManager.h"
#include "game/guilds/records/GuildSummary.h"
#include "game/items/LocalPlayer.h"
#include "game/market/trading/MarketView.h"
#include "game/market/trading/TradingManager.h"
#include "game/orders/truck/FoodTruckOrderIngredient.h"
#include "game/orders/truck/FoodTruckOrderItem.h"
#include "game/server/records/MarketNodes.h"
#include "game/server/requests/ServerAccess.h"
#include "game/social/chat/ChatManager.h"
#include "game/world/buildings/buildable/BuildableBuildingComponent.h"
#include "tests/support/TownRoads.h"
#include "tests/support/TwoGames.h"

namespace {

constexpr int kTruck = 204004;
constexpr int kStall = 500010;
constexpr int kFlour = 41101;
constexpr double kHour = 3600;
constexpr double kDay = 24 * kHour;
/// From the driver's Monday 10:00 into the club event's window, which opens at noon.
constexpr double kToTheClubEvent = 2 * kHour + 60;
/// From there into Wednesday's bingo fair, which opens at 10:00, an hour after the club event has closed.
constexpr double kToTheFair = 2 * kDay - 2 * kHour;
constexpr const char* kLine = "Pancakes at mine tonight!";

/// A club cook whose food truck stands too, with what the first row of the fair's first board asks for.
PreparedPlayer Friend() {
    PreparedPlayer cook = TownRoads::ClubCook();
    cook.items.insert(cook.items.end(), {{41002, 2}, {41103, 4}});
    cook.prepare = [opens = cook.prepare](LocalPlayer& player) {
        opens(player);
        player.FindItem(kTruck)->FindComponent<Item::BuildableBuildingComponent>()->SetBuilt();
    };
    return cook;
}

/// What a player holds that payments change.
struct Purse {
    int coins = 0;
    int cash = 0;
    /// Of the goods that Ada sells.
    int goods = 0;
    bool operator==(const Purse&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Purse& purse) {
    return out << purse.coins << " coins, " << purse.cash << " gems and " << purse.goods << " of the goods";
}

class WeekTwoGamesJourney : public TwoGames {
protected:
    Purse PurseNow() const {
        return {.coins = Player().Coins(), .cash = Player().Cash(), .goods = Player().GetItemCount(goods)};
    }

    /// Puts the playing game down, after holding that the server journalled every batch it sent, and takes up that
    /// side's, which finds what it held when it was put down, and both records on the server. A new player starts as
    /// a `Friend()` with `more`.
    void Restart(Side side, const std::vector<std::pair<int, int>>& more = {}) {
        if (played) {
            FlushJournal();
            ExpectEveryBatchJournalled();
            purses[Playing()] = PurseNow();
        }
        played = true;
        PreparedPlayer prepared = Friend();
        prepared.items.insert(prepared.items.end(), more.begin(), more.end());
        PlayAs(side, prepared);
        if (purses[side]) {
            EXPECT_EQ(PurseNow(), *purses[side]) << "what was paid before the restart, once";
        }
        WithStore([&](Backend::Store& store) {
            for (const Side each : {kAda, kBen}) {
                if (purses[each] || each == side) {
                    const std::optional<Backend::Player> record = Backend::Player::Find(store, UserId(each));
                    ASSERT_TRUE(record) << "the server lost a record";
                    EXPECT_TRUE(record->Record().IsObject());
                }
            }
        });
    }

    /// Each batch of commands that the playing game sent and had answered is once in its player's journal.
    void ExpectEveryBatchJournalled() {
        std::vector<JsonValue> journal;
        WithStore([&](Backend::Store& store) { journal = Backend::Player::Find(store, UserId(Playing()))->Journal(); });
        int sent = 0;
        for (const Exchange& exchange : Game().Wire("ProcessValidationBatch")) {
            if (!exchange.response || exchange.response->status != 200) {
                continue;
            }
            const JsonValue batch = exchange.RequestJson();
            const auto sameBatch = [&](const JsonValue& kept) {
                return kept["sessionId"] == batch["sessionId"] && kept["start"] == batch["start"] &&
                       kept["batch"] == batch["batch"];
            };
            // One that only asked what is new has nothing to keep.
            const std::ptrdiff_t kept = batch["batch"].Size() == 0 ? 0 : 1;
            EXPECT_EQ(std::ranges::count_if(journal, sameBatch), kept)
                << "batch " << batch["requestId"].ToString() << " of session " << batch["sessionId"].ToString();
            ++sent;
        }
        batches += sent;
    }

    static GuildManager& Clubs() { return *GuildManager::Instance(); }

    /// The player's club as the server has it.
    Guild& Club() {
        Clubs().GetPlayerGuildInfo();
        Game().WaitUntil([] { return !Clubs().IsGettingPlayerGuildInfo(); }, "the club");
        if (!Clubs().PlayerGuild()) {
            throw DriverError("The player is in no club");
        }
        return *Clubs().PlayerGuild();
    }

    static FoodTruckOrderIngredient& TruckLine() {
        return *MainController::GetCurrentlyViewedPlayer()
                    ->FindItemWithType<FoodTruckOrderItem>()
                    ->OrderIngredients()[1];
    }

    void HearSpeechesOut() { TownRoads::HearSpeechesOut(Game()); }

    /// Hears the club event's end out and takes what it gives for taking part, and the club's prize if the standings
    /// have been frozen by then.
    void TakeTheClubEventsEnd() {
        HearSpeechesOut();
        Game().WaitFor("GuildEventEndMenu/Collect");
        Game().Wait(1);
        Game().Tap("GuildEventEndMenu/Collect");
        Game().WaitUntilGone("GuildEventEndMenu");
        Game().Wait(2);
        if (Game().Shows("GuildEventPrizeMenu/GiftBox/Box")) {
            Game().Tap("GuildEventPrizeMenu/GiftBox/Box");
            Game().WaitFor("GuildEventPrizeMenu/Rewards/Ok", 10);
            Game().Wait(1);
            Game().Tap("GuildEventPrizeMenu/Rewards/Ok");
            Game().WaitUntilGone("GuildEventPrizeMenu");
        }
        HearSpeechesOut();
    }

    std::array<std::optional<Purse>, 2> purses;
    int goods = kFlour;
    bool played = false;
    int batches = 0;
};

}  // namespace

TEST_F(WeekTwoGamesJourney, TwoFriendsLiveAWeekTogetherAndEveryRestartKeepsWhatTheyDid) {
    // Monday morning. Ada asks for help with her truck, puts flour on her stall and founds a club.
    Restart(kAda);
    Game().WaitUntil([] { return Player().FindItemWithType<FoodTruckOrderItem>() != nullptr; }, "Ada's order", 10);
    Game().Tap("FoodTruck");
    Game().WaitFor("FoodTruckMenu");
    Game().Tap("Line1");
    Game().Tap("Detail/Ask");
    Game().Tap("FoodTruckMenu/Close");
    const int truckNeeds = TruckLine().IngredientId();
    const int truckCount = TruckLine().count;
    TownRoads::OpenMarket(Game());
    const TownRoads::Sale sale = TownRoads::PutOnStall(Game());
    goods = TradingManager::instance()->playerMarketView().activeSales.at(0)->id;
    TownRoads::CloseMarket(Game());
    const std::string clubId = TownRoads::FoundAClub(Game());
    Restart(kAda);
    EXPECT_EQ(Club().guildId, clubId);

    // Ben finds her by her code, visits, loads her truck's line and buys her flour at her stall.
    Restart(kBen, {{truckNeeds, truckCount}});
    VisitByCode(kAda);
    Game().Tap("FoodTruck");
    Game().WaitFor("FoodTruckMenu");
    Game().Tap("Line1");
    ASSERT_EQ(TruckLine().IngredientId(), truckNeeds);
    Game().Tap("Detail/Give");
    Game().WaitUntil([] { return TruckLine().LocalHelpMessage() != nullptr; }, "the server takes the help", 20);
    Game().Tap("FoodTruckMenu/Close");
    const Purse benBefore = PurseNow();
    TownRoads::TapBuilding(Game(), kStall);
    Game().WaitFor("Friends/Sales/View/Grid/00/Buy");
    Game().Wait(1);
    Game().Tap("Friends/Sales/View/Grid/00/Buy");
    Game().Wait(2);
    EXPECT_EQ(PurseNow().coins, benBefore.coins - sale.price);
    EXPECT_EQ(PurseNow().goods, benBefore.goods + sale.count);
    TownRoads::CloseMarket(Game());
    Game().Tap("GoHomeButton");
    WaitForWorld();

    // He joins her club and writes to it.
    TownRoads::JoinClub(Game(), clubId);
    HearSpeechesOut();
    TownRoads::OpenChat(Game());
    TownRoads::WriteInChat(Game(), kLine);
    Game().Wait(1);
    Game().PressKey(Key::Escape);
    Restart(kBen);
    EXPECT_EQ(Club().guildId, clubId);

    // Ada finds her truck's line loaded, Ben's line in the chat and her flour sold, and takes the coins once.
    Restart(kAda);
    Game().WaitUntil([] { return TruckLine().IsComplete(); }, "Ada takes Ben's help", 10);
    TownRoads::WaitForChat(Game());
    const std::vector<ChatMessage> kept = ChatManager::Instance()->GetMessages(Club().channel);
    EXPECT_TRUE(std::ranges::any_of(kept, [](const ChatMessage& line) { return line.Text() == kLine; }));
    const int coins = PurseNow().coins;
    TownRoads::OpenMarket(Game());
    Game().Tap("My stall");
    Game().Wait(0.5);
    Game().Tap("Sales/View/Grid/00/Sold/Collect");
    Game().Wait(1);
    TownRoads::CloseMarket(Game());
    EXPECT_EQ(PurseNow().coins, coins + sale.price);
    Restart(kAda);
    Restart(kBen);

    // At noon the club event opens: both serve an order, and the club has both.
    Game().Skip(kToTheClubEvent);
    TownRoads::StartClubEvent(Game());
    const int benPoints = TownRoads::ServeClubOrder(Game());
    EXPECT_GT(benPoints, 0);
    Restart(kAda);
    TownRoads::StartClubEvent(Game());
    const int adaPoints = TownRoads::ServeClubOrder(Game());
    EXPECT_GT(adaPoints, 0);
    FlushJournal();
    EXPECT_EQ(Club().points, adaPoints + benPoints);
    TownRoads::OpenChat(Game());
    Game().Wait(1);
    EXPECT_TRUE(Game().Shows(kLine)) << "Ben's line is in her chat";
    KeepShot("club-chat-and-event");
    Game().PressKey(Key::Escape);
    Restart(kBen);
    EXPECT_EQ(Club().points, adaPoints + benPoints) << "served once each";

    // On Wednesday the club event is over and the fair opens: Ada takes what the club earned, and serves a card of
    // her board.
    Game().Skip(kToTheFair);
    Restart(kAda);
    TakeTheClubEventsEnd();
    Game().WaitFor("BingoEventStartMenu/Play");
    Game().Tap("BingoEventStartMenu/Play");
    Game().WaitFor("BingoEventMenu/Active/Board/Grid/00");
    Game().Wait(1.5);
    const std::string card = Game().TextOf("BingoEventMenu/Active/Progress/Bar/Label");
    Game().Tap("BingoEventMenu/Active/Board/Grid/00");
    Game().Tap("BingoEventOrderConfirmMenu/Serve");
    Game().Wait(1.5);
    const std::string served = Game().TextOf("BingoEventMenu/Active/Progress/Bar/Label");
    EXPECT_NE(served, card) << "the card scores";
    Game().PressKey(Key::Escape);
    Restart(kAda);
    Game().Wait(2);
    EXPECT_FALSE(Game().Shows("GuildEventEndMenu")) << "the club event's end is taken once";
    Game().Tap("Pennant");
    Game().WaitFor("BingoEventMenu/Active/Progress/Bar/Label");
    EXPECT_EQ(Game().TextOf("BingoEventMenu/Active/Progress/Bar/Label"), served) << "scored once";
    Game().PressKey(Key::Escape);

    // The week goes by; on the next Monday both take their games up again, and each finds his town as he left it.
    Restart(kBen);
    Game().Skip(5 * kDay);
    Restart(kAda);
    Restart(kBen);
    Restart(kAda);
    EXPECT_GT(batches, 10) << "the week sent its batches";
}
