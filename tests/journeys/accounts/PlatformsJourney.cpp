/*
 * Plays the game through sign-ins to the phone's game services and the social network, and through
 * the batched loading of other players' records. The tests enter the world, act through the
 * managers or by taps on the sign-in sheet, then read the outcome from the managers, the wire or
 * the pretend services. Two of them restart the game to see that a sign-in lasts.
 */
#include <gmock/gmock.h>

#include "game/accounts/PlayersInfoLoader.h"
#include "game/accounts/platforms/AppleSignInSocialPlatformManager.h"
#include "game/accounts/platforms/GameUser.h"
#include "game/accounts/platforms/SocialPlatformManager.h"
#include "game/accounts/socialnetwork/FacebookAccess.h"
#include "game/accounts/socialnetwork/FacebookSocialPlatformManager.h"
#include "game/foundation/shell/MainController.h"
#include "sdk/gameservices/PretendGameServices.h"
#include "tests/support/Journey.h"

using testing::Contains;
using testing::IsEmpty;
using testing::Not;

namespace {

using PlatformsJourney = Journey;

}  // namespace

TEST_F(PlatformsJourney, ManyBadgesAskingInOneFrameMakeOneRequestAFewTenthsLater) {
    EnterWorld();
    // Whatever entering the world sent is dropped here, so that the count below takes in the
    // badges' request alone.
    game.ClearWire();
    PlayersInfoLoaderManager* loader = PlayersInfoLoaderManager::Instance();
    ASSERT_TRUE(loader);
    PlayersInfoLoader* first = loader->RequestFriendNodes({"someone0"});
    for (int badge = 1; badge < 40; ++badge) {
        EXPECT_EQ(loader->RequestFriendNodes({"someone" + std::to_string(badge)}), first);
    }

    // All 40 ids are asked for before this wait begins: 0.35 s later nothing has gone out, and by
    // 0.35 + 0.15 = 0.5 s the one request has.
    game.Wait(0.35);
    EXPECT_THAT(game.Wire("GetPlayersInfo"), IsEmpty());
    game.Wait(0.15);
    const std::vector<Exchange> asked = game.Wire("GetPlayersInfo");
    ASSERT_EQ(asked.size(), 1U);
    // The last of the 40 ids is looked for, since a request sent off at the first call would lack
    // it.
    EXPECT_THAT(asked[0].RequestJson().ToString(), testing::HasSubstr("someone39"));
}

TEST_F(PlatformsJourney, AFirstLaunchThatTurnsTheSheetDownPlaysOnWithoutGameServices) {
    EnterWorld();
    SocialPlatformManager* platform = SocialPlatformManager::Default();
    ASSERT_TRUE(platform);
    EXPECT_TRUE(platform->finishedAuthenticating());
    EXPECT_FALSE(platform->ready());
    EXPECT_TRUE(MainController::Instance()->GetAppleSignInSocialPlatformManager());
}

TEST_F(PlatformsJourney, ALogInToTheSocialNetworkOutlivesARestart) {
    EnterWorld();
    FacebookAccess::LoginWithReadPermissions(
        {FacebookPermissionType::public_profile, FacebookPermissionType::user_friends});
    game.WaitFor("New user");
    game.Tap("New user");
    // Fetches the manager anew at each call, so it can be polled after the restart as well, with
    // no pointer kept from the earlier run.
    const auto socialNetworkReady = [] {
        return MainController::Instance()->GetFacebookSocialPlatformManager()->ready();
    };
    game.WaitUntil(socialNetworkReady, "the social network's sign-in");

    RestartIntoWorld();
    game.WaitUntil(socialNetworkReady, "the sign-in after the restart");
    EXPECT_TRUE(FacebookAccess::HasPermission(FacebookPermissionType::user_friends));
    EXPECT_FALSE(game.Shows("New user")) << "no one is asked again";
}

TEST_F(PlatformsJourney, AchievementsReachTheGameServicesAndShowOnTheirScreen) {
    // Set at each start, so that the restart below has to sign in without a tap even while the
    // picker is set to ask.
    game.OnEveryStart([] { PretendGameServices::Instance().pickerMode = PretendGameServices::PickerMode::Ask; });
    EnterWorld();
    game.WaitFor("New player");
    game.Tap("New player");
    game.WaitUntil([] { return SocialPlatformManager::Default()->ready(); }, "the sign-in");
    ServeAnOrder();
    game.Wait(1);
    EXPECT_THAT(PretendGameServices::Instance().sent, Contains("ReportAchievement"));
    EXPECT_THAT(PretendGameServices::Instance().sent, Not(Contains("SubmitScore")));

    SocialPlatformManager::Default()->ShowAchievementsUI();
    game.WaitFor("AchievementOrders1  20%");

    RestartIntoWorld();
    EXPECT_TRUE(SocialPlatformManager::Default()->ready()) << "the phone signs in by itself from now on";
}
