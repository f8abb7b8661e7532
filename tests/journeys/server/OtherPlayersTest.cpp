/*
 * Plays the calls that ask about other players, visit their towns or handle linked accounts,
 * against a server that also holds a player named bob. The fixture opens the player's own town
 * first and then seeds bob from a snapshot of it, so both towns start alike. Tests pass Note() as
 * the callback, step the game so that requests are sent and answered, and read the result from
 * found. Switches() makes the server answer with an error or a broken body.
 */
#include <set>

#include "engine/text/TextTable.h"
#include "game/accounts/PlayerInfoCache.h"
#include "game/server/login/AccountService.h"
#include "game/server/login/LoginNodes.h"
#include "game/server/login/UserManager.h"
#include "game/server/records/FriendNodes.h"
#include "game/server/requests/ServerRequest.h"
#include "tests/journeys/server/ServerJourney.h"
#include "tests/support/GameDataFixture.h"

using testing::ElementsAre;

namespace {

class OtherPlayersJourney : public ServerJourney {
protected:
    OtherPlayersJourney() {
        Open();
        GetBackend().server.WithStore([](Backend::Store& store) {
            Backend::Player::Seed(store, "bob", CheckpointKeeper::SnapshotOf(Sales::Seller()))
                .SetAccountField("facebookId", "fb-bob");
        });
    }

    static UserManager& Users() { return *UserManager::Instance(); }

    // Resets found at once, before the request is made. If "no answer" still stands later, the
    // callback never ran; an empty list means that it ran and named nobody.
    UserManager::PlayersCallback Note() {
        found = {"no answer"};
        return [this](const UserManager::Players& players) {
            found.clear();
            for (const FriendNode* player : players) {
                found.push_back(*player->userId);
            }
        };
    }

    std::vector<std::string> found;
};

}  // namespace

TEST_F(OtherPlayersJourney, OnlyStalePlayersAreAskedForAndTheJournalGoesFirst) {
    Sales::Make();
    // Bob is asked for twice, by his user id and by his Facebook id, but must be handed over once.
    Users().GetFriendBarInfo(Note(), {"bob"}, {}, {"fb-bob", "fb-nobody"}, {}, {});
    game.Step(8);
    EXPECT_THAT(found, ElementsAre("bob"));
    EXPECT_LT(game.Wire(kBatch).at(0).sentAt, game.Wire("GetFriendBarInfo").at(0).sentAt);
    EXPECT_FALSE(game.Wire("GetFriendBarInfo")[0].RequestJson().Has("googleIds"));

    // A null return means that no request was made and the callback has already run from the
    // cache. This holds for fb-nobody too: an id that the server did not know is not asked for
    // again while the answer is fresh.
    EXPECT_EQ(Users().GetFriendsFinderInfo(Note(), SocialIdKind::Facebook, {"fb-nobody", "fb-bob"}), nullptr);
    EXPECT_THAT(found, ElementsAre("bob"));
    EXPECT_EQ(Users().GetPlayersInfo({"bob"}, Note()), nullptr);
    EXPECT_TRUE(Users().GetPlayersInfo({"bob"}, Note(), /*forceUpdateAllIds=*/true)->Cancel());
    game.Step(4);
    EXPECT_THAT(found, ElementsAre("no answer"));

    // Bob's entry is stale after these five minutes, so a request goes out again; it fails, and
    // the callback still gets the old entry.
    game.Skip(300);
    Switches().GiveError("GetPlayersInfo", 99);
    EXPECT_NE(Users().GetPlayersInfo({"bob"}, Note()), nullptr);
    game.Step(8);
    EXPECT_THAT(found, ElementsAre("bob")) << "a failure leaves what the cache has";
}

TEST_F(OtherPlayersJourney, AnAnswerAboutOthersThatCannotBeReadFindsNobodyAndStopsNothing) {
    Switches().GiveBody("GetRandomPlayersInfo", R"({"friends": 7})");
    Switches().GiveBody("GetFriendBarInfo", R"({"friends": {"userId": 3}, "randomFriendIds": "bob"})");
    std::vector<std::string> outcomes;
    Users().GetRandomPlayersInfo(
        2, [&](const UserManager::Players* players) { outcomes.push_back(players ? "players" : "nobody"); });
    Users().GetFriendBarInfo(Note(), {"bob"}, {}, {}, {}, {});
    game.Step(8);
    EXPECT_THAT(outcomes, ElementsAre("nobody"));
    EXPECT_THAT(found, ElementsAre()) << "the cache knew nobody yet";
    EXPECT_FALSE(game.Shows(kDialog));

    Users().GetPlayersInfo({"bob"}, Note());
    game.Step(8);
    EXPECT_THAT(found, ElementsAre("bob")) << "the queue still runs";
}

TEST_F(OtherPlayersJourney, AVisitNeedsAPlayerOfAKnownVersionAndSavesNothingOfHim) {
    FriendNode newer;
    newer.gameVersion = "999.0.0";
    EXPECT_EQ(Users().ReloadGameForPlayer(newer, VisitFriendSource::Chat), nullptr);
    game.Tap("VisitFriendUpdateClientMenu/Confirm");
    Users().ReloadGameForPlayer("nobody", VisitFriendSource::Chat);
    ExpectDialog("PlayerNotFoundError");
    game.Tap(kConfirm);

    Users().ReloadGameForPlayer("bob", VisitFriendSource::Chat);
    EXPECT_TRUE(TextTable::Has("Loading..."));
    EXPECT_EQ(game.TextOf("LoadingMenu/Text"), "Loading...");
    game.WaitUntil([] { return MainController::IsVisitingFriend(); }, "the visit");
    WaitForWorld();
    // The sale goes to the local player even while Bob's town is shown, so one coin and one
    // journal entry are expected back home.
    Sales::Make();
    Users().ReloadGameForLocalPlayer();
    WaitForWorld();
    EXPECT_FALSE(MainController::IsVisitingFriend());
    ExpectSales(1);
}

TEST_F(OtherPlayersJourney, WhatIsGainedDuringAVisitTakesAUidOfItsOwn) {
    ItemDescription* bench = GameData::Find<ItemDescription>(250003);
    // Bob was seeded before this, so he has every temporary uid of the player but the last.
    Sales::Seller().AddItems(bench, 1);
    std::set<int> uids;
    for (const Item::BaseItem* item : Sales::Seller().GetOwnedItems()) {
        uids.insert(item->Uid());
    }
    // The set is sorted, so its first uid is the lowest. Without a negative, temporary one the
    // last check would prove nothing.
    ASSERT_LT(*uids.begin(), 0);

    Users().ReloadGameForPlayer("bob", VisitFriendSource::Chat);
    game.WaitUntil([] { return MainController::IsVisitingFriend(); }, "the visit");
    WaitForWorld();
    // The bench added before the visit is not in Bob's copy, so a uid chosen only by what is free
    // in his town could repeat that bench's.
    const int gained = Sales::Seller().AddItems(bench, 1).at(0)->Uid();
    EXPECT_LT(gained, 0);
    EXPECT_FALSE(uids.contains(gained));
}

TEST_F(OtherPlayersJourney, AccountCallsCarryTheIdentityAndOnlySomeErrorsReload) {
    AccountServiceInterface& accounts = AccountServiceFactory::GetAccountService();
    FacebookLoginNode login;
    login.user_id = "fb-ada";
    // With kAlways the error stays in force for the calls that follow, not just the first.
    Switches().GiveError("ProcessAccountRequest", 30, Backend::Switches::kAlways);

    std::vector<int> outcomes;
    accounts.LinkAccountFacebook(login, [&](bool isLinked) { outcomes.push_back(isLinked); });
    accounts.FindFacebookLinkedAccount(
        login, [&](OtherAccountResponseNode* answer) { outcomes.push_back(answer->error->errorCode); });
    accounts.StoreAccountAuthFacebook(login);
    game.Step(12);
    EXPECT_FALSE(game.Shows(kDialog));
    const JsonValue sent = game.Wire("LinkAccountFacebook").at(0).RequestJson();
    EXPECT_EQ(sent["facebookId"], "fb-ada");
    EXPECT_EQ(sent["expirationDate"], "1970-01-01T00:00:00.000Z");
    EXPECT_TRUE(sent.Has("accessToken") && !sent.Has("sessionId"));

    accounts.CreateFacebookUser(login, [&](LoginResponseNode*) { outcomes.push_back(-1); });
    ExpectDialog("ServerErrorReload");
    // 0 is the failed link and 30 the error code of the search. No -1 follows, because creating a
    // user ends in the reload dialog and its callback does not run.
    EXPECT_THAT(outcomes, ElementsAre(0, 30));
}
