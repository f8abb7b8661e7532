/*
 * Checks that what a player does reaches the server once and survives restarts, crashes, pauses
 * and damaged storage. Most tests call Open(), which empties the wire and notes the coins, then
 * make sales, each worth one coin and one journal entry, and leave the game in some way.
 * ExpectSales compares both the coins gained and the sales in the server's journal with one
 * number, so a lost sale and a doubled one both show. ExpectSalesAfterACrash kills the game first,
 * so only what was already saved counts.
 */
#include "backend/store/Store.h"
#include "engine/base/Preferences.h"
#include "game/server/ServerSettings.h"
#include "game/server/journal/ActionInProgress.h"
#include "game/server/login/UserManager.h"
#include "game/server/requests/RequestKinds.h"
#include "game/server/requests/ServerManager.h"
#include "tests/journeys/server/ServerJourney.h"

using SavingJourney = ServerJourney;

namespace {
constexpr int kFlour = 41101;
}  // namespace

TEST_F(SavingJourney, AFirstStartMakesAPlayerAndASecondFindsHim) {
    WaitForWorld();
    const std::string userId = Sales::Seller().userId;
    EXPECT_GT(Sales::Seller().Coins(), 0);
    RestartIntoWorld();

    const std::vector<Exchange> logIns = game.Wire(kLogIn);
    ASSERT_EQ(logIns.size(), 2U);
    // A first log-in has no session to name; the second must present the token that the first was
    // given.
    EXPECT_FALSE(logIns[0].Header("X-Session-Token"));
    EXPECT_FALSE(logIns[0].RequestJson().Has("sessionId"));
    EXPECT_FALSE(logIns[0].RequestJson().Has("pendingRequests"));
    EXPECT_EQ(logIns[1].Header("X-Session-Token"), logIns[0].ResponseJson()["sessionToken"].AsString());
    EXPECT_EQ(logIns[1].Header("X-Installation-Id"), logIns[0].Header("X-Installation-Id"));
    EXPECT_EQ(Sales::Seller().userId, userId);
}

TEST_F(SavingJourney, ABatchGoesAfterTenSecondsOrTwentyActions) {
    Open();
    for (int action = 0; action < 3; ++action) {
        Sales::Make();
        game.Skip(3);
    }
    // Three sales with three seconds after each make nine seconds, short of ten; the 1.2 below
    // pass the limit.
    EXPECT_TRUE(game.Wire(kBatch).empty());
    game.Wait(1.2);
    ASSERT_EQ(game.Wire(kBatch).size(), 1U);
    const JsonValue first = game.Wire(kBatch)[0].RequestJson();
    ASSERT_EQ(first["batch"].Size(), 3);
    EXPECT_LT(first["batch"][0]["time"].AsInt(), first["batch"][1]["time"].AsInt());
    EXPECT_LT(first["batch"][1]["time"].AsInt(), first["batch"][2]["time"].AsInt());

    Sales::Make(20);
    game.Step(3);
    ASSERT_EQ(game.Wire(kBatch).size(), 2U);
    EXPECT_EQ(game.Wire(kBatch)[1].RequestJson()["requestId"], first["requestId"].AsInt() + 1);
    ExpectSalesAfterACrash(23);
}

TEST_F(SavingJourney, TappedActionsTravelTogetherAsTheSessionsFirstBatch) {
    EnterWorld();
    // The restart begins a new session, whose batches count from 0 again.
    RestartIntoWorld();
    const int flour = Sales::Seller().GetItemCount(kFlour);
    game.ClearWire();
    game.Tap("PancakeGriddle");
    for (int dish = 0; dish < 3; ++dish) {
        game.Tap("Pancakes/Cook");
        game.Wait(1);
    }
    game.Tap("FoodBuildingMenu/Close");
    EXPECT_TRUE(game.Wire(kBatch).empty());
    game.Wait(10);

    ASSERT_EQ(game.Wire(kBatch).size(), 1U);
    const JsonValue batch = game.Wire(kBatch)[0].RequestJson();
    EXPECT_EQ(batch["requestId"], 0);
    std::vector<std::int64_t> times;
    for (const JsonValue& entry : batch["batch"].Items()) {
        if (entry["method"] == "StartProduction") {
            times.push_back(entry["time"].AsInt64());
        }
    }
    ASSERT_EQ(times.size(), 3U);
    EXPECT_TRUE(times[0] < times[1] && times[1] < times[2]);

    game.KillAndRestart();
    WaitForWorld();
    // Each of the three dishes used one flour.
    EXPECT_EQ(Sales::Seller().GetItemCount(kFlour), flour - 3);
}

TEST_F(SavingJourney, AnUnsentBatchTravelsWithTheNextLogIn) {
    Open();
    const std::function<void()> waysToLeave[] = {
        [this] { game.Restart(); },
        [this] {
            game.Pause();
            game.KillAndRestart();
        },
        [this] {
            game.Pause();
            // Half an hour away ends in a new log-in; after the 600 seconds of the next test the
            // game sends its batches itself.
            game.Skip(30 * 60);
            game.Resume();
        },
        [] { UserManager::Instance()->ReloadGameForLocalPlayer(); },
    };
    // Grows by one for each way and is not reset, so the fourth way must end with exactly four
    // sales: a sale delivered twice on an earlier way would show.
    int sales = 0;
    for (const auto& leave : waysToLeave) {
        SCOPED_TRACE(sales);
        game.ClearWire();
        Sales::Make();
        leave();
        WaitForWorld();

        ASSERT_EQ(game.Wire(kLogIn).size(), 1U);
        const JsonValue pending = game.Wire(kLogIn)[0].RequestJson()["pendingRequests"];
        EXPECT_EQ(Sales::CountIn(pending[0]), 1);
        EXPECT_EQ(pending[0]["pending"], true);
        EXPECT_FALSE(Preferences::Has("Server.pendingRequest0.data"));
        ExpectSales(++sales);
    }
}

TEST_F(SavingJourney, AShortPauseStoresTenBatchesAndThenSendsThemAllItself) {
    Open();
    // Slow answers keep the batches open, so that more than ten are left to store at the pause.
    Switches().DelayAnswer(kBatch, 2);
    for (int batch = 0; batch < 12; ++batch) {
        Sales::Make();
        SendBatch();
    }
    game.Pause();
    // Slots count from 0, so slot 9 is the tenth and last, and its batch has the id nine above
    // originalRequestId. The eleventh and twelfth get no slot, yet the wire has all twelve in the
    // end.
    const JsonValue last = JsonValue::Parse(Preferences::GetString("Server.pendingRequest9.data"))["parameters"];
    EXPECT_EQ(last["requestId"], last["originalRequestId"].AsInt() + 9);
    EXPECT_FALSE(Preferences::Has("Server.pendingRequest10.data"));

    game.Skip(600);
    game.Resume();
    EXPECT_FALSE(Preferences::Has("Server.pendingRequest0.data"));
    game.Wait(3);
    EXPECT_EQ(game.Wire(kBatch).size(), 12U) << "time in the background is no time-out";
    ExpectSalesAfterACrash(12);
}

TEST_F(SavingJourney, AMinuteOfWatchingAsksWhatIsNewWithoutWritingACheckpoint) {
    Open();
    const auto newestCheckpoint = [this] {
        JsonValue newest;
        GetBackend().server.WithStore(
            [&](Backend::Store& store) { newest = store.One("SELECT max(id) FROM checkpoints"); });
        return newest;
    };
    const JsonValue before = newestCheckpoint();
    game.Wait(ServerSettings().pollFriendsInfoDuration + 5);
    ASSERT_EQ(game.Wire(kBatch).size(), 1U) << "one look at what is new";
    EXPECT_EQ(game.Wire(kBatch)[0].RequestJson()["batch"].Size(), 0);
    EXPECT_EQ(newestCheckpoint(), before) << "which changes nothing that a checkpoint keeps";
    ExpectSalesAfterACrash(0);
}

TEST_F(SavingJourney, ADamagedSlotCostsOnlyItself) {
    Open();
    Sales::Make();
    game.Restart();
    // The restart has stored the real sale; beside it come a slot with JSON cut short and one of
    // an unknown type. Neither may keep the sale from being delivered.
    Preferences::SetString("Server.pendingRequest1.type", "ValidationRequest");
    Preferences::SetString("Server.pendingRequest1.data", R"({"parameters": [1)");
    Preferences::SetString("Server.pendingRequest2.type", "NoSuchRequest");
    Preferences::SetString("Server.pendingRequest2.data", "{}");
    WaitForWorld();
    ExpectSales(1);
}

TEST_F(SavingJourney, AScriptIsSavedWholeOrNotAtAll) {
    Open();
    Sales::Make();
    ValidationManager::Instance()->StartAtomicBatch();
    // Twenty-five sales and sixty seconds exceed both limits of a normal batch, yet the open
    // script holds them back, and the restart drops them whole.
    Sales::Make(25);
    game.Skip(60);
    RestartIntoWorld();
    ExpectSales(1);

    ValidationManager::Instance()->StartAtomicBatch();
    Sales::Make(25);
    // Starting the next script closes the one before. So 1 + 25 sales are saved, while the one
    // made after this stays in the open script and is lost: 26, not 27.
    ValidationManager::Instance()->StartAtomicBatch();
    Sales::Make();
    game.Step(4);
    ExpectSalesAfterACrash(26);
}

TEST_F(SavingJourney, AnActionThatStartsAScriptIsSavedToItsEnd) {
    Open();
    {
        // A script starts here between a sale's journal entry and its coin. While levelUp lives,
        // the entry must not be saved without the coin; its scope therefore has to end before the
        // step.
        const ActionInProgress levelUp;
        ValidationManager::Instance()->SellItem(1);
        ValidationManager::Instance()->StartAtomicBatch();
        Sales::Seller().AddCoins(1);
    }
    game.Step();
    // Falls into the script that is still open, so the crash loses it and one sale remains.
    Sales::Make();
    game.Step(4);
    ExpectSalesAfterACrash(1);
}

TEST_F(SavingJourney, WhatAPurchaseGrantsIsSavedWithoutAJournalEntry) {
    Open();
    Switches().GiveBody("ProcessPaymentRequest", "{}");
    const auto grant = [](ServerRequest&, ServerErrorNode*) {
        Sales::Seller().AddPaidCash(50);
        return true;
    };
    ServerManager::Instance()->SafelyAddRequest(Make<PaymentRequest>("Purchase", DateTime::UnixEpoch(), grant));
    game.Step(4);
    // The journal has no sale to show for it, so the 50 must come from a record saved because of
    // the payment.
    ExpectSalesAfterACrash(0);
    EXPECT_EQ(Sales::Seller().PaidCash(), 50);
}
