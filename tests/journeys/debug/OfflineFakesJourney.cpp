/*
 * Plays the game with its online services replaced by made-up ones, and checks that friends,
 * stalls and clubs appear although the matching requests stay off the wire. One fixture runs with
 * the fakes from start to end. The other plays the game's own town, then a fakes' town, then its
 * own again on the same machine, to show that the two players' saves do not mix. Much of the state
 * is static, such as the clock, the user id and the controller, so the two games take turns and do
 * not run side by side.
 */
#include <gmock/gmock.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "app/LocalBackend.h"
#include "app/Services.h"
#include "engine/base/Clock.h"
#include "engine/base/Files.h"
#include "engine/base/Preferences.h"
#include "game/debug/fakes/FakeFriendGenerator.h"
#include "game/debug/fakes/FakeGuildService.h"
#include "game/debug/fakes/OfflineServices.h"
#include "game/foundation/shell/MainController.h"
#include "game/guilds/GuildManager.h"
#include "game/guilds/menus/GuildMenu.h"
#include "game/items/LocalPlayer.h"
#include "game/market/trading/MarketView.h"
#include "game/market/trading/TradingManager.h"
#include "game/market/trading/TradingStallBuildingDescription.h"
#include "game/server/records/FriendNodes.h"
#include "game/server/records/MarketNodes.h"
#include "game/server/requests/ServerAccess.h"
#include "game/social/friends/FriendVisitMenu.h"
#include "game/social/relationships/RelationshipItem.h"
#include "game/ui/menus/UIController.h"
#include "game/world/buildings/buildable/BuildableBuildingComponent.h"
#include "tests/support/Journey.h"

using testing::Contains;
using testing::IsEmpty;
using testing::Not;

namespace {

/// A developer's game started with `--debug --fakes`.
class OfflineFakesJourney : public Journey {
protected:
    OfflineFakesJourney() : Journey(LaunchOptions{.isDebug = true, .useFakes = true}) {}

    // The wait lets menus and pictures settle before the shot is kept.
    void Shot(const std::string& name) {
        game.Wait(1.5);
        KeepShot(name);
    }
};

/// The game's own player and the fakes' one, in turn on one machine.
class OfflineFakesAccountJourney : public Journey {
protected:
    static constexpr const char* kFirstMadeUpFriend = "20";

    // Reads whichever player is loaded at the moment of the call: the fakes' one inside
    // PlayWithTheFakes, the game's own before and after it.
    static std::vector<std::string> Bookmarks() {
        return MainController::GetLocalPlayer()->GetRelationshipItem()->GetNonNpcRelationshipIds();
    }

    /// Between two starts of the game's own, as a developer would on the same machine; the clock goes on throughout.
    void PlayWithTheFakes(const std::function<void(Driver&)>& play) {
        // The own game has to be down before a second driver starts, as both use the same static
        // clock, controller and user id.
        game.Quit();
        // Leaves the present time in the data folder, so that the fakes' game takes up the clock
        // where this one stopped.
        Files::Write(Files::DataFolder() / "driver-clock", Clock::UtcNow().ToXml());
        // Declared outside the block because the time is read while the fakes' driver still lives
        // and used after it is gone.
        DateTime end;
        {
            // The inner block ends this driver before the own game starts again.
            Driver fakes(LaunchOptions{.isDebug = true, .useFakes = true});
            // Registered for every start, so that it also holds for a restart within the play. It
            // prepares new players, which is why the coins a town has gathered survive that
            // restart.
            fakes.OnEveryStart([&fakes] {
                fakes.GetServices().GetLocalBackend()->prepareNewPlayer = [](LocalPlayer& newPlayer) {
                    Prepare(newPlayer, {.level = 5});
                };
            });
            fakes.WaitUntil(IsInWorld, "the fakes' world");
            play(fakes);
            end = Clock::UtcNow();
        }
        // The own game resumes at the moment the fakes' one ended, so its time does not jump back.
        // The clock and its zone are set before the start, which already runs on them.
        Clock::Freeze(end);
        Clock::SetZone("UTC");
        game.Start();
        WaitForWorld();
    }
};

}  // namespace

TEST_F(OfflineFakesAccountJourney, TheFakesPlayATownOfTheirOwnAndLeaveTheGamesOwnAsItStood) {
    EnterWorld({.level = 5, .coins = 500});
    const std::string ownUserId = ServerAccess::UserId();

    std::string fakesUserId;
    PlayWithTheFakes([&](Driver& fakes) {
        fakesUserId = ServerAccess::UserId();
        EXPECT_NE(fakesUserId, ownUserId) << "a player of the fakes' own";
        // The fakes' keys begin with their own identity, so their user id is stored beside the
        // game's own instead of over it.
        EXPECT_EQ(Preferences::GetString(std::string(OfflineServices::IDENTITY) + ".ServerAccess.userId"), fakesUserId);
        fakes.Tap("FriendsButton");
        // The made-up friends are generated after the tap on the button, so the bookmarks can be
        // checked only once there are some.
        fakes.WaitUntil([] { return !FakeFriendGenerator::fakeFriendsGenerated().empty(); }, "the made-up friends");
        EXPECT_THAT(Bookmarks(), Contains(kFirstMadeUpFriend));
        // The expected sum is worked out before the coins are added; after the restart it must
        // come from the save, not from memory.
        const int coins = MainController::GetLocalPlayer()->Coins() + 77;
        MainController::GetLocalPlayer()->AddCoins(77);
        fakes.Restart();
        fakes.WaitUntil(IsInWorld, "the fakes' world again");
        EXPECT_EQ(ServerAccess::UserId(), fakesUserId) << "the fakes' town lasts from one run to the next";
        EXPECT_EQ(MainController::GetLocalPlayer()->Coins(), coins);
        EXPECT_THAT(Bookmarks(), Contains(kFirstMadeUpFriend));
    });

    // The own game runs again here: the same user, and 500 coins without the 77 given to the
    // fakes' player.
    EXPECT_EQ(ServerAccess::UserId(), ownUserId);
    EXPECT_EQ(Player().Coins(), 500);
    EXPECT_THAT(Bookmarks(), Not(Contains(kFirstMadeUpFriend))) << "no made-up player is bookmarked in the own town";
}

TEST_F(OfflineFakesJourney, TheFriendBarShowsMadeUpPlayersAndAVisitToOneAsksNoServer) {
    EnterWorld({.level = 5});
    game.Tap("FriendsButton");
    game.WaitUntil([] { return Menus::friendVisitMenu->FriendsLoaded(); }, "the friend bar");
    WaitUntilAtRest();
    Shot("fakes-friend-bar");
    EXPECT_THAT(game.Wire("GetFriendBarInfo"), IsEmpty());
    EXPECT_THAT(game.Wire("GetRandomPlayersInfo"), IsEmpty());
    ASSERT_FALSE(FakeFriendGenerator::fakeFriendsGenerated().empty()) << "the bar's strangers are made up";
    // Cards count from 000, so the two fixed entries and Marigold take 000 to 002, and 003 is the
    // first made-up player.
    const std::string card = "FriendVisitMenu/Bar/List/View/Grid/003";
    EXPECT_EQ(game.TextOf(card + "/Name"), "Gen 21") << "after the two fixed entries and Marigold";

    // The fakes keep no towns: a visit to a made-up player finds nobody, without a word to a server.
    game.Tap(card);
    game.Tap(card);
    game.WaitFor("Nobody is at home there just now. Please try again later.", 5);
    Shot("fakes-visit");
    EXPECT_THAT(game.Wire("GetPlayerItems"), IsEmpty());
    // The failed visit must leave the player in his own town, also once the message is closed.
    EXPECT_FALSE(MainController::IsVisitingFriend());
    game.Tap("OK");
    WaitUntilAtRest();
    EXPECT_TRUE(IsInWorld());
}

TEST_F(OfflineFakesJourney, TheTownsStallsAreMadeUpAndAskNoServer) {
    // The market needs a finished trading stall, so each one the new player owns is set to built
    // before the world opens.
    EnterWorld({.level = 6, .coins = 2000, .prepare = [](LocalPlayer& player) {
                    for (Item::BaseItem* item : player.GetOwnedItems()) {
                        if (item->FindComponent<Item::TradingStallBuildingComponent>()) {
                            item->FindComponent<Item::BuildableBuildingComponent>()->SetBuilt();
                        }
                    }
                }});
    game.Tap("MarketButton");
    game.WaitFor("MarketMenu/Content");
    WaitUntilAtRest();
    game.Tap("Town");
    game.WaitFor("Strangers/View/Grid/01");
    WaitUntilAtRest();
    game.Tap("Strangers/View/Grid/01");
    WaitUntilAtRest();
    Shot("fakes-market");
    EXPECT_THAT(game.Wire("ProcessMarketRequest"), IsEmpty());
    const auto& stalls = TradingManager::instance()->worldMarketView();
    // With no stalls the loop over them would pass without checking anything.
    ASSERT_FALSE(stalls.empty());
    const std::vector<std::string> friends = TradingManager::instance()->GetFriendIds();
    for (const auto& [friendId, stall] : TradingManager::instance()->friendMarketView()) {
        EXPECT_THAT(friends, Contains(friendId)) << "a friend's stall is one asked for";
    }
    for (const auto& [seller, stall] : stalls) {
        // The two views must not overlap: a seller among the friends belongs in the friends' view.
        EXPECT_THAT(friends, Not(Contains(seller))) << "the town's stalls are strangers'";
        for (const Ptr<SaleNode>& sale : stall->marketNode->active) {
            // The made-up sales have ids from 41001 to 41010, both ends included, so a sale from
            // anywhere else would stand out.
            EXPECT_GE(sale->id, 41001);
            EXPECT_LE(sale->id, 41010);
        }
    }
}

TEST_F(OfflineFakesJourney, AClubSearchFindsMadeUpClubsAndOneIsJoinedWithoutAServer) {
    EnterWorld({.level = 10, .coins = 5000});
    Menus::guildMenu->ShowMyGuildPanel();
    WaitUntilAtRest();
    game.Wait(1);
    game.Tap("Find a club");
    WaitUntilAtRest();
    game.Wait(1);
    Shot("fakes-club-search");
    const std::string first = "GuildMenu/Search/List/Results/View/Grid/000";
    // Kept before joining, as the club is compared by this name once the search has made way for
    // the player's own club.
    const std::string name = game.TextOf(first + "/Name");
    // Searching backwards from position 0 can match just at the very start, so 0 means the name
    // begins with these words; "My Fake Guild 1" would give npos.
    EXPECT_EQ(name.rfind("Fake Guild ", 0), 0u) << name;
    // The join below counts on a club that lets a player in at once.
    ASSERT_EQ(game.TextOf(first + "/Type"), "Open to all");

    game.Tap(first);
    game.Tap("SearchDetail/Buttons/Join");
    game.WaitFor("MyGuild/Current");
    WaitUntilAtRest();
    Shot("fakes-club-joined");
    ASSERT_TRUE(GuildManager::Instance()->IsPlayerInGuild());
    EXPECT_EQ(GuildManager::Instance()->PlayerGuild()->name, name);
    for (const char* method : {"GetPlayerGuildInfo", "FindGuildsByPlaystyle", "SearchForGuilds", "JoinGuild"}) {
        EXPECT_THAT(game.Wire(method), IsEmpty()) << method;
    }
}
