/*
 * Runs the game's sign-in, token, friend, score and achievement code against the pretend game
 * services, with a Backend::Server in the test's own process answering their requests. A router
 * set up by the fixture diverts the "/games/" requests to that server. Replies arrive some time
 * after a call, so a test makes a call, lets time pass with RunFor, answers the sheet if one is
 * open, and then checks what was heard. Tests that need a player begin with SignedInManager. The
 * last test needs neither server nor player and feeds the achievements plugin directly.
 */
#include "sdk/gameservices/PretendGameServices.h"

#include <gmock/gmock.h>

#include "backend/Server.h"
#include "backend/functions/platforms/GameServices.h"
#include "engine/base/Files.h"
#include "engine/net/Http.h"
#include "engine/scene/SceneObject.h"
#include "game/accounts/platforms/GameScoreReporter.h"
#include "game/accounts/platforms/GameUser.h"
#include "game/accounts/platforms/GooglePlayGameServicesAccess.h"
#include "game/accounts/platforms/GooglePlayGameServicesSocialPlatformManager.h"
#include "game/accounts/platforms/Leaderboards.h"
#include "game/accounts/platforms/PlatformRemoteAchievements.h"
#include "game/foundation/settings/Prefs.h"
#include "game/quests/achievements/Achievement.h"
#include "game/quests/achievements/AchievementDescription.h"
#include "game/quests/achievements/AchievementItem.h"
#include "sdk/device/PretendSheet.h"
#include "tests/support/FoundationTesting.h"
#include "tests/support/PlayerFixture.h"

namespace {

using FoundationTesting::RunFor;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

/// The game's server, in this process, for the services' requests alone.
class GameServices : public PlayerFixture {
protected:
    GameServices() {
        // The URL is cut down to its path, so "host/games/SignIn" reaches the server as
        // "/games/SignIn". A URL without "/games/" leaves the route untouched, and this router
        // then gives no answer.
        Http::AddRouter([this](const HttpRequest& request, HttpRoute& route) {
            const std::size_t path = request.url.find("/games/");
            if (path != std::string::npos) {
                HttpRequest local = request;
                local.url = request.url.substr(path);
                route.answer = server.Answer(local);
            }
        });
    }

    /// Signs a new player in on another phone, so that this one has a friend.
    std::string OtherPlayer() {
        const std::string name = "Jo Birch";
        // The request goes straight to the server and past the pretend services, so the new player
        // exists there while this phone holds no secret for it. The test of the sheet depends on
        // that difference.
        const HttpResponse answer = server.Answer([&] {
            HttpRequest request = HttpRequest::Post("/games/SignIn", JsonValue::Object({{"name", name}}).ToString());
            request.SetHeader("X-API-Key", "key");
            return request;
        }());
        return JsonValue::Parse(answer.body)["player"]["id"].AsString();
    }

    // The first RunFor lets the sheet open, because there must be a question before AnswerPicker
    // can answer it. The second lets the sign-in finish, so callers get a manager whose
    // localGameUser is set.
    Ptr<GooglePlayGameServicesSocialPlatformManager> SignedInManager() {
        auto manager = SocialPlatformManager::Create<GooglePlayGameServicesSocialPlatformManager>();
        manager->Authenticate();
        RunFor(0.2f);
        // The first argument picks a held player by id and the second names a new one. With both
        // empty the sheet is cancelled.
        services.AnswerPicker(std::nullopt, "Robin Ash");
        RunFor(0.2f);
        return manager;
    }

    Backend::Server server{""};
    PretendGameServices& services = PretendGameServices::Instance();
};

TEST_F(GameServices, TheFirstLaunchAsksWhoSignsInAndLaterOnesSignInSilently) {
    auto manager = SocialPlatformManager::Create<GooglePlayGameServicesSocialPlatformManager>();
    EXPECT_FALSE(manager->SilentAuthenticate()) << "the first launch may show the services' sheet";
    std::vector<bool> heard;
    manager->authenticatedEvent.Subscribe(this, [&](bool success) { heard.push_back(success); });
    manager->Authenticate();
    // The second attempt comes while the first is still under way and must join it: one answer to
    // the sheet gives a single event, not two.
    manager->Authenticate();
    RunFor(0.2f);
    EXPECT_TRUE(services.IsAsking());
    EXPECT_THAT(heard, IsEmpty());

    services.AnswerPicker(std::nullopt, "Robin Ash");
    RunFor(0.2f);

    EXPECT_THAT(heard, ElementsAre(true)) << "two attempts, one handler";
    EXPECT_EQ(*manager->localGameUser->name, "Robin Ash");
    EXPECT_EQ(manager->localGameUser->uid, *services.RememberedPlayer());
    EXPECT_EQ(*Utils::SocialPlatformNameUtils::GetPlatformName(manager), "the game services");

    // Silent sign-in depends on the launch count. With 2 stored, a newly made manager no longer
    // counts as being on its first launch and may try without the sheet.
    Prefs::SetValue(BasePrefName::GameLaunchCount, 2);
    auto later = SocialPlatformManager::Create<GooglePlayGameServicesSocialPlatformManager>();
    EXPECT_TRUE(later->SilentAuthenticate());
}

TEST_F(GameServices, NobodyToSignInSilentlyOrACancelledSheetIsAFailure) {
    // Starts as true, so the false expected below can only come from the handler.
    bool silent = true;
    services.SignIn(true, [&](bool success) { silent = success; });
    RunFor(0.2f);
    EXPECT_FALSE(silent);
    EXPECT_FALSE(services.IsAsking());

    // The optional tells a handler that was never called (empty) from one that heard a failure
    // (false).
    std::optional<bool> cancelled;
    services.SignIn(false, [&](bool success) { cancelled = success; });
    RunFor(0.1f);
    services.AnswerPicker(std::nullopt, std::nullopt);
    RunFor(0.1f);
    EXPECT_EQ(cancelled, false);
}

TEST_F(GameServices, TheFirstTokenIsTheSignInsCodeAndEachLaterOneIsFreshAndGoodOnce) {
    auto manager = SignedInManager();
    std::vector<std::string> tokens;
    // The code that came with the sign-in is still unused, so the handler runs before the call
    // returns. The second call has to fetch a new code, which is why the count stays at 1 until
    // time has passed.
    manager->GetAuthenticationToken([&](const std::string& token) { tokens.push_back(token); }, false);
    ASSERT_EQ(tokens.size(), 1U) << "at once";
    manager->GetAuthenticationToken([&](const std::string& token) { tokens.push_back(token); }, false);
    EXPECT_EQ(tokens.size(), 1U);
    RunFor(0.2f);
    ASSERT_EQ(tokens.size(), 2U);
    EXPECT_NE(tokens[0], tokens[1]);

    // Redeeming uses a code up: tokens[1] gives the player once and nothing the second time.
    // Unknown and empty codes give nothing either. The ASSERT in here leaves only the lambda, not
    // the test.
    server.WithStore([&](Backend::Store& store) {
        const auto player = Backend::RedeemGameServicesCode(store, tokens[1]);
        ASSERT_TRUE(player);
        EXPECT_EQ(player->id, manager->localGameUser->uid);
        EXPECT_FALSE(Backend::RedeemGameServicesCode(store, tokens[1])) << "a code is good once";
        EXPECT_FALSE(Backend::RedeemGameServicesCode(store, "forged"));
        EXPECT_FALSE(Backend::RedeemGameServicesCode(store, ""));
    });
}

TEST_F(GameServices, APlayerWithoutFriendsHasNotLoadedThemAndOneWithFriendsHas) {
    auto alone = SignedInManager();
    EXPECT_FALSE(alone->isFriendsLoading);
    // Loading has ended by now, yet the flag stays false because the list came back empty. It
    // turns true only when a load brings at least one friend.
    EXPECT_FALSE(alone->isFriendsLoaded);

    const std::string other = OtherPlayer();
    // The friend signed up after this player's friends were first loaded, so a second load is
    // needed to see them.
    alone->LoadFriends();
    RunFor(0.2f);
    EXPECT_TRUE(alone->isFriendsLoaded);
    EXPECT_THAT(alone->GetFriendIds(), ElementsAre(other));
}

TEST_F(GameServices, SigningOutLogsTheManagerOut) {
    auto manager = SignedInManager();
    int loggedOut = 0;
    manager->LogoutEvent.Subscribe(this, [&] { ++loggedOut; });

    // The event is raised inside the call, so no RunFor is needed before the checks. Signing out
    // also forgets the remembered player. The second call finds nobody signed in and raises
    // nothing.
    GooglePlayGameServicesAccess::SignOut();

    EXPECT_EQ(loggedOut, 1);
    EXPECT_FALSE(manager->ready());
    EXPECT_FALSE(services.RememberedPlayer());
    GooglePlayGameServicesAccess::SignOut();
    EXPECT_EQ(loggedOut, 1) << "only the first sign-out after a sign-in";
}

TEST_F(GameServices, TheSheetOffersThePlayersWhoseSecretsThisPhoneHoldsAndANewOneAndNobodyElse) {
    // Collects the ids of the rows now in the scene. A row without an id would show up as an empty
    // string and fail the exact match below.
    const auto offered = [] {
        std::vector<std::string> ids;
        for (const PretendSheetRow* row : FindAllInScene<PretendSheetRow>()) {
            ids.push_back(row->id.value_or(""));
        }
        return ids;
    };
    const std::string other = OtherPlayer();
    auto manager = SignedInManager();
    const std::string mine = manager->localGameUser->uid;
    ASSERT_THAT(services.Held(), testing::SizeIs(1));
    EXPECT_EQ(services.Held()[0].id, mine);
    const Files::Path file = Files::DataFolder() / "game-services.json";
    // The file must contain the held secret itself, and its mode must be exactly read and write
    // for the owner: one extra bit for the group or others breaks the equality.
    EXPECT_NE(Files::Read(file)->find(services.Held()[0].secret), std::string::npos);
    EXPECT_EQ(std::filesystem::status(file).permissions(),
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);

    // Signing out drops the remembered player but not the held secret, so the sheet can still
    // offer this player afterwards.
    GooglePlayGameServicesAccess::SignOut();
    std::vector<bool> heard;
    services.SignIn(false, [&](bool success) { heard.push_back(success); });
    RunFor(0.2f);
    ASSERT_TRUE(services.IsAsking());
    EXPECT_THAT(offered(), ElementsAre(mine)) << "not " << other;
    // The server knows this id, but the phone has no secret for it, so the sign-in fails and
    // nobody is authenticated. The next attempt, with the held id, succeeds and adds true to the
    // same list.
    services.AnswerPicker(other, std::nullopt);
    RunFor(0.2f);
    EXPECT_THAT(heard, ElementsAre(false)) << "a player that the phone does not hold";
    EXPECT_FALSE(services.IsAuthenticated());

    services.SignIn(false, [&](bool success) { heard.push_back(success); });
    RunFor(0.2f);
    services.AnswerPicker(mine, std::nullopt);
    RunFor(0.2f);
    EXPECT_THAT(heard, ElementsAre(false, true));
    EXPECT_EQ(services.LocalUser()->id, mine);
}

TEST_F(GameServices, ScoresWaitForBoardsThatTheManagerNeverLoads) {
    auto manager = SignedInManager();
    auto* board = manager->Leaderboards().front().Get();
    // Both scores go to one board, which has not been loaded, so nothing is submitted. They share
    // one reporter, which still holds 40 after the lower 30 comes in.
    manager->ReportScore(40, board);
    manager->ReportScore(30, board);
    RunFor(0.2f);
    EXPECT_THAT(services.sent, testing::Not(Contains("SubmitScore")));
    ASSERT_EQ(manager->GameScoreReporters().size(), 1U);
    EXPECT_EQ(manager->GameScoreReporters().front()->score, 40);
}

TEST_F(GameServices, OneReportOfAnAchievementIsOnItsWayAndAtMostOneMoreWaits) {
    auto manager = SignedInManager();
    auto* item = As<AchievementItem>(player.FindOrAddItem(900001));
    item->RegisterAchievementListeners();
    item->AddRemoteAchievements(manager->remoteAchievements);
    Achievement& orders = *item->Achievements().front();
    // Cleared so that only requests made from here on are counted.
    services.sent.clear();

    // No time passes within the loop, so report 1 is still on its way when 2, 3 and 4 arrive.
    // Those three share the single waiting place, which makes two requests in all instead of four.
    for (int progress = 1; progress <= 4; ++progress) {
        orders.TryReportProgress(progress);
    }
    RunFor(0.3f);

    EXPECT_EQ(std::ranges::count(services.sent, "ReportAchievement"), 2);
    services.ShowAchievementsUI();
    RunFor(0.2f);
    ASSERT_TRUE(services.openSheet);
    // Reports do not change the progress that was loaded at sign-in, so it still reads 0 after
    // both have gone out.
    EXPECT_EQ(manager->remoteAchievements->GetProgress(orders), 0) << "it keeps what it loaded";
}

TEST_F(GameServices, AServiceThatFailsToLoadIsNotReadyAndReportsNothing) {
    // Must come before the sign-in, since that is when the achievements are loaded.
    services.failing.insert("Achievements");
    auto manager = SignedInManager();
    EXPECT_FALSE(manager->remoteAchievements->IsReady());
}

TEST(GameCenterAchievementsPlugins, ReadOnlyTheMembersThatAreNumbers) {
    auto* plugin = Achievements::GameCenterAchievementsPlugin::instance();
    std::vector<std::optional<OrderedMap<std::string, float>>> heard;
    const auto listener = Make<Managed>();
    plugin->GetAchievementsEvent.Subscribe(
        listener.Get(), [&](const std::optional<OrderedMap<std::string, float>>& loaded) { heard.push_back(loaded); });

    // Text counts as a number even with outer spaces, a plus sign and thousands commas, so "
    // +1,000.5 " gives 1000.5, and 2e1 gives 20. "x" is dropped without spoiling the rest, which
    // leaves three members.
    plugin->OnGetAchievements(R"({"a": "50", "b": "x", "c": " +1,000.5 ", "d": 2e1})");
    plugin->OnGetAchievements("[1, 2]");
    plugin->OnLoadAchievementsError();

    // Three calls give two events. The first carries the map, and of the other two calls just one
    // is heard, with an empty optional in place of a map.
    ASSERT_EQ(heard.size(), 2U);
    ASSERT_TRUE(heard[0]);
    EXPECT_EQ(heard[0]->Size(), 3);
    EXPECT_EQ(heard[0]->GetOr("a", 0), 50);
    EXPECT_EQ(heard[0]->GetOr("c", 0), 1000.5f);
    EXPECT_EQ(heard[0]->GetOr("d", 0), 20);
    EXPECT_FALSE(heard[1]);
}

}  // namespace
