/*
 * Plays the game against a server that loses answers, fails, refuses or sends nonsense, and checks
 * what the player sees and which sales survive. A typical test opens the world, sets a fault
 * through Switches(), makes a sale as a countable action and sends it as a batch. The recorded
 * wire then shows how many requests went out and what they held, while the sale count shows
 * whether anything was lost or applied twice. Faults are set before the request they should hit,
 * and lasting ones are cleared before the dialog is confirmed.
 */
#include "backend/services/Downloads.h"
#include "engine/base/Compression.h"
#include "engine/base/Digest.h"
#include "game/foundation/shell/LoadLevel.h"
#include "game/server/ServerSettings.h"
#include "game/server/login/UserManager.h"
#include "game/server/records/LocalPlayerNode.h"
#include "sdk/device/Device.h"
#include "tests/journeys/server/ServerJourney.h"

using testing::HasSubstr;

namespace {

class FailureJourney : public ServerJourney {
protected:
    // The version goes both into the file's settings and into the store, so that the two agree.
    void PublishBalance(int version, bool isGameEnabled) {
        const std::string file = BalanceFileWith(fmt::format(
            R"(<serverSettings id="800001" gameEnabled="{}" balanceVersion="{}"/>)", isGameEnabled, version));
        GetBackend().server.WithStore([&](Backend::Store& store) { Backend::PublishBalance(store, version, file); });
    }

    void ConfirmAndReload() {
        game.Tap(kConfirm);
        WaitForWorld();
    }

    // Decoded, so that tests can look for plain text; empty when no link has been opened yet.
    static std::string LastOpenedUrl() {
        const std::vector<std::string>& urls = dynamic_cast<DesktopDevice&>(Device::Current()).openedUrls;
        return urls.empty() ? "" : UrlDecode(urls.back());
    }
};

}  // namespace

TEST_F(FailureJourney, ALostAnswerIsMadeUpForWithoutADialog) {
    Open();
    Switches().LoseAnswer(kBatch);
    Sales::Make();
    SendBatch();
    // Brackets the time-out: just past 14 seconds there is still one request, and 1.5 seconds
    // later the repeat has gone out.
    game.Skip(14);
    game.Step(2);
    EXPECT_EQ(game.Wire(kBatch).size(), 1U);
    game.Wait(1.5);

    const std::vector<Exchange> attempts = game.Wire(kBatch);
    ASSERT_EQ(attempts.size(), 2U);
    EXPECT_EQ(attempts[1].RequestJson()["requestId"], attempts[0].RequestJson()["requestId"]);
    EXPECT_EQ(attempts[1].RequestJson()["retry"], true);
    // The server knows the request id and answers the repeat with error 17 instead of applying the
    // batch again. The game takes that as success, hence one sale and no dialog.
    EXPECT_EQ(attempts[1].ResponseJson()["error"]["errorCode"], 17);
    EXPECT_FALSE(game.Shows(kDialog));
    ExpectSalesAfterACrash(1);
}

TEST_F(FailureJourney, TheGameGoesOnOnceTheServerIsBack) {
    Open();
    Switches().CutOff(kBatch);
    Sales::Make();
    SendBatch();
    ExpectDialog("ServerErrorConnectivity");
    EXPECT_EQ(game.Wire(kBatch).size(), 2U);

    // The fault has to go before the tap, or the batch sent again would be cut off too.
    Switches().Clear();
    game.Tap(kConfirm);
    game.WaitUntilGone(kDialog);
    game.Step(3);
    ExpectSalesAfterACrash(1);
}

TEST_F(FailureJourney, AServerThatGoesDownAndComesBackKeepsWhatItAnsweredAndTakesTheRest) {
    Open();
    Sales::Make();
    SendBatch();
    GetBackend().StopServer();
    Sales::Make();
    SendBatch();
    ExpectDialog("ServerErrorConnectivity");

    GetBackend().StartServer();
    game.Tap(kConfirm);
    game.WaitUntilGone(kDialog);
    game.Step(3);
    ExpectSales(2);
    ExpectSalesAfterACrash(2);
}

TEST_F(FailureJourney, AFailingServerIsAskedLessAndLessOften) {
    Open();
    Switches().GiveStatus(kBatch, 500, Backend::Switches::kAlways);
    Sales::Make();
    SendBatch();
    // The wait doubles with each failure in a row, and the button stays locked while it counts
    // down.
    for (const int backoff : {5, 10, 20}) {
        ExpectDialog("ServerErrorNonReload");
        game.Wait(0.5);
        // Half a second in, a wait of 5 shows 4, since the 4.5 seconds left are cut to whole ones.
        EXPECT_THAT(game.TextOf(kConfirm), HasSubstr(std::to_string(backoff - 1)));
        EXPECT_FALSE(game.CanTap(kConfirm));
        // The mail button is offered only at the third failure.
        EXPECT_EQ(game.Shows(kEmail), backoff == 20);
        if (backoff == 20) {
            game.Tap(kEmail);
            EXPECT_THAT(LastOpenedUrl(), HasSubstr("Error Message [HandleTaskError: 500"));
            // Cleared during the last wait, so that the next attempt succeeds and the loop ends
            // without another dialog.
            Switches().Clear();
        }
        game.Skip(backoff);
        game.Tap(kConfirm);
    }
    const std::vector<Exchange> attempts = game.Wire(kBatch);
    EXPECT_NEAR((attempts[1].sentAt - attempts[0].sentAt).TotalSeconds(), 5, 0.2);
    game.Step(3);
    ExpectSalesAfterACrash(1);
}

TEST_F(FailureJourney, WhatIsNoAnswerNeverCountsAsSaved) {
    Open();
    // The body with serviceCode 30 carries 13, which has its own dialog when it is the queue's
    // error; from another service it is treated as no answer. The last body nests 100000 arrays,
    // to show that deep input does not bring the parser down.
    const std::string nonsense[] = {"",
                                    "<html>",
                                    "[]",
                                    "null",
                                    R"({"error": 5})",
                                    R"({"error": {"errorCode": "x"}})",
                                    R"({"error": {"serviceCode": 30, "errorCode": 13}})",
                                    std::string(100000, '[')};
    int sales = 0;
    for (const std::string& body : nonsense) {
        Switches().GiveBody(kBatch, body);
        Sales::Make();
        SendBatch();
        // Each body costs two requests, the spoilt one and its retry, and the wire is not cleared
        // in between: at the third body `sales` is 2 and six are expected.
        game.WaitUntil([&] { return game.Wire(kBatch).size() == 2U * (sales + 1); }, "the retry", 6);
        game.Step(2);
        ExpectSales(++sales);
    }
    EXPECT_FALSE(game.Shows(kDialog));

    // An object without an error is taken as an answer, so its malformed messages lead to a reload
    // dialog.
    Switches().GiveBody(kBatch, R"({"messages": 5})");
    Sales::Make();
    SendBatch();
    ExpectDialog("ServerErrorReload");
}

TEST_F(FailureJourney, ARejectedBatchReloadsToTheLastAcceptedState) {
    Open();
    Sales::Make();
    SendBatch();
    Switches().RejectNextBatch();
    Sales::Make();
    SendBatch();
    ExpectDialog("ServerErrorReload");
    EXPECT_EQ(game.TextOf("ServerErrorDialog/Code"), "1-1-113");

    // Sales made behind the dialog are never sent, however long it stays, and the reload drops
    // them along with the rejected one.
    Sales::Make(20);
    game.Skip(60);
    game.Step(3);
    EXPECT_EQ(game.Wire(kBatch).size(), 2U);
    ConfirmAndReload();
    ExpectSales(1);

    // Shows that the queue works again after the reload.
    Sales::Make();
    SendBatch();
    ExpectSalesAfterACrash(2);
}

TEST_F(FailureJourney, TheQueuesOwnErrorsEachHaveTheirDialog) {
    Open();
    for (const auto& [code, textId] : {std::pair(13, "ServerErrorInvalidSession"),
                                       {3003, "ServerErrorReload"},
                                       {2007, "GuildGiftCooldownErrorDialog"}}) {
        // Copied before the error, because the reload may log in as another user.
        const std::string userId = Sales::Seller().userId;
        Switches().GiveError(kBatch, code);
        Sales::Make();
        SendBatch();
        ExpectDialog(textId);
        if (code == 2007) {
            ExpectWholeAtEverySize("the club gift's cooldown",
                                   [this](const std::string& size) { KeepShot("club-gift-cooldown-refused-" + size); });
        }
        ConfirmAndReload();
        EXPECT_EQ(Sales::Seller().userId != userId, code == 3003) << "only a bad token logs out";
        ExpectSales(0);
    }
    // Kept out of the loop because this code leads to the update menu, with no dialog to confirm.
    Switches().GiveError(kBatch, 22);
    Sales::Make();
    SendBatch();
    game.WaitFor("UpdateGameMenu");
}

TEST_F(FailureJourney, ADialogThatGoesWithItsSceneDoesNotLeaveTheQueueStuck) {
    Open();
    // Two failures use up the first attempt and its retry, which brings up the dialog; later
    // batches get through.
    Switches().CutOff(kBatch, 2);
    Sales::Make();
    SendBatch();
    game.WaitFor(kDialog);
    // Reloads with the dialog still open, so nobody ever confirms it.
    LoadLevel::ReloadGameWithData(Utils::JsonNode::Create<LocalPlayerNode>(game.Player()), VisitFriendSource::Other);
    WaitForWorld();
    ExpectSales(1);
}

TEST_F(FailureJourney, NewGameDataAreFetchedAndCanLockThePlayerOut) {
    Open();
    PublishBalance(7, /*isGameEnabled=*/true);
    Sales::Make();
    SendBatch();
    ExpectDialog("BalanceDataUpdate");
    ConfirmAndReload();
    EXPECT_EQ(ServerSettings().balanceVersion, 7);

    PublishBalance(8, /*isGameEnabled=*/false);
    game.Restart();
    ExpectDialog("MaintenanceMode");
    EXPECT_FALSE(game.Shows(kConfirm));

    // The game is enabled again, but a restart within the lock's time does not even ask: the wire,
    // cleared beforehand, shows no log-in.
    PublishBalance(9, /*isGameEnabled=*/true);
    game.ClearWire();
    game.Skip(30);
    game.Restart();
    ExpectDialog("MaintenanceMode");
    EXPECT_TRUE(game.Wire(kLogIn).empty());

    // With the 30 seconds before, 61 have passed and the lock has run out.
    game.Skip(31);
    RestartIntoWorld();
}

TEST_F(FailureJourney, ALogInIsRepeatedForAnUnknownUserAndAtTheFallbackServer) {
    // The two errors are used up in turn. The first makes the game log in under a new installation
    // id, the second sends it to the fallback server, and the third log-in succeeds.
    Switches().GiveError(kLogIn, 2);
    Switches().GiveError(kLogIn, 31);
    WaitForWorld();
    const std::vector<Exchange> logIns = game.Wire(kLogIn);
    ASSERT_EQ(logIns.size(), 3U);
    EXPECT_NE(logIns[1].Header("X-Installation-Id"), logIns[0].Header("X-Installation-Id"));
    EXPECT_THAT(logIns[2].request.url, HasSubstr("//submit."));
    EXPECT_TRUE(ServerAccess::IsServerRedirected());

    // The redirection outlasts the log-in and ends when the server asks for a restart.
    Switches().GiveBody(kBatch, R"({"instruction": {"requestRestartClient": true}})");
    Sales::Make();
    SendBatch();
    ExpectDialog("BalanceDataUpdate");
    EXPECT_FALSE(ServerAccess::IsServerRedirected());
}

TEST_F(FailureJourney, ALogInThatGetsNoAnswerIsAskedAgain) {
    for (const char* body : {"", "<html>", "[]"}) {
        SCOPED_TRACE(body);
        // Cleared for each body, so that the count of two covers this log-in alone.
        game.ClearWire();
        Switches().GiveBody(kLogIn, body);
        WaitForWorld();
        const std::vector<Exchange> logIns = game.Wire(kLogIn);
        ASSERT_EQ(logIns.size(), 2U);
        EXPECT_EQ(logIns[1].RequestJson()["retry"], true);
        EXPECT_FALSE(game.Shows(kDialog));
        game.Restart();
    }
}

TEST_F(FailureJourney, AnUnusableRecordEndsInAMailToSupport) {
    for (const char* body : {R"({"sessionToken": "t"})", R"({"result": {"items": 5}})",
                             R"({"result": {"compressedItems": "not zlib", "secret": "ABC"}})"}) {
        game.Restart();
        Switches().GiveBody(kLogIn, body);
        ExpectDialog("SaveFormatError");
        EXPECT_FALSE(ServerAccess::IsLoggedIn());
    }
    // Only the last body's dialog is confirmed, so the reference in the mail is the secret from
    // that body.
    game.Tap(kConfirm);
    EXPECT_THAT(LastOpenedUrl(), testing::AllOf(HasSubstr("(Ref:ABC)"), HasSubstr("Error Message: items are null")));
}

TEST_F(FailureJourney, PackedItemsReplaceThePlainOnes) {
    Open();
    Sales::Make(3);
    JsonValue record = game.Player();
    // Packed before the plain list is emptied below, as both come from the same record.
    const std::string items = JsonValue::Object({{"items", record["items"]}}).ToString();
    record.Set("compressedItems", ToBase64(CompressZlib(items)));
    record.Set("items", JsonValue::Array());
    game.KillAndRestart();
    const std::int64_t now = Driver::StartTime().EpochMilliseconds();
    Switches().GiveBody(kLogIn, JsonValue::Object({{"result", record}, {"serverResponseTime", now}}).ToString());
    WaitForWorld();
    EXPECT_EQ(Sales::Seller().Coins(), firstCoins + 3);
}
