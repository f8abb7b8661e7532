#include <gmock/gmock.h>

#include <cstdlib>
#include <string>

#include "engine/scene/SceneObject.h"
#include "game/foundation/shell/MainController.h"
#include "game/items/LocalPlayer.h"
#include "game/items/levels/LevelDescription.h"
#include "game/monetization/ads/VideoAdItem.h"
#include "game/monetization/ads/VideoAdStand.h"
#include "game/world/cameras/MoveCamera.h"
#include "game/world/ground/GameGround.h"
#include "sdk/ads/AdMediationSdk.h"
#include "tests/support/Journey.h"

using testing::Contains;
using testing::Not;

namespace {

class AdvertsJourney : public Journey {
protected:
    static VideoAdStand& Stand() { return *VideoAdStand::instance(); }

    void LookAtTheStand() {
        const Vec3 stand = Stand().Object()->Position();
        GameGround::Instance()->GetMoveCamera()->CenterZoomRotate(stand.x, stand.z, {}, {}, {}, 0);
        game.Wait(0.3);
    }

    void WaitUntilLit() {
        game.WaitUntil([] { return VideoAdStand::instance() && VideoAdStand::instance()->IsLit(); }, "a lit stand");
    }

    /// Taps the stand and says yes.
    void StartAVideo() {
        LookAtTheStand();
        game.Tap("VideoStand");
        game.WaitFor("VideoAdMenu");
        game.Tap("VideoAdMenu/Yes");
        game.WaitFor("AdvertCard");
    }

    void Shot(const std::string& name) {
        game.Wait(1.5);
        if (const char* folder = std::getenv("PELLBROOK_SHOTS")) {
            game.SaveScreenshot(std::string(folder) + "/" + name + ".png");
        }
    }
};

}  // namespace

TEST_F(AdvertsJourney, AWatchedVideoPaysOnceAndTheStandIsDarkUntilItsWaitEnds) {
    EnterWorld({.level = 5});
    WaitUntilLit();
    EXPECT_FALSE(game.Wire("/adconfig_android.xml").empty()) << "the ad configuration is fetched at each start";
    LookAtTheStand();
    Shot("video-stand-lit");
    TakeMethods();

    StartAVideo();
    Shot("advert-card");
    game.Wait(PretendAdMediation::ADVERT_SECONDS + 1);
    EXPECT_TRUE(game.Shows("Done!"));
    game.Tap("AdvertCard/Sheet/Close");
    game.WaitFor("VideoAdRewardMenu");
    Shot("video-reward");
    const int coins = MainController::GetLocalPlayer()->Coins();
    game.Tap("VideoAdRewardMenu/Collect");
    game.Wait(2);
    EXPECT_THAT(TakeMethods(), Contains("CompleteVideoAd"));
    EXPECT_FALSE(Stand().IsLit());
    const auto* item = Stand().videoAdItem();
    ASSERT_TRUE(item);
    EXPECT_EQ(item->RewardsLeft().size(), 3u) << "one of the day's four rewards was taken";
    EXPECT_GE(MainController::GetLocalPlayer()->Coins(), coins);

    game.Skip(9 * 60);
    game.Wait(2);
    EXPECT_FALSE(Stand().IsLit()) << "ten minutes between videos";
    game.Skip(90);
    WaitUntilLit();

    ReloadIntoWorld();
    const auto* reloaded = Stand().videoAdItem();
    ASSERT_TRUE(reloaded);
    EXPECT_EQ(reloaded->RewardsLeft().size(), 3u) << "the pool is kept by the server";
}

TEST_F(AdvertsJourney, AnAdvertClosedEarlyPaysNothingAndGivesTheTownBack) {
    EnterWorld({.level = 5});
    WaitUntilLit();
    TakeMethods();
    StartAVideo();
    game.Wait(1);
    game.Tap("AdvertCard/Sheet/Close");
    game.Wait(1);
    EXPECT_FALSE(game.Shows("VideoAdRewardMenu"));
    EXPECT_THAT(TakeMethods(), Not(Contains("CompleteVideoAd")));
    WaitUntilLit();
    LookAtTheStand();
    game.Tap("VideoStand");
    game.WaitFor("VideoAdMenu");
}

TEST_F(AdvertsJourney, TheStandStaysDarkBelowTheFirstRowAndLightsWhenItIsReached) {
    EnterWorld({.level = 2});
    game.Wait(3);
    EXPECT_FALSE(Stand().IsLit());
    MainController::GetLocalPlayer()->AddExp(MainController::GetLocalPlayer()->Level()->exp);
    game.Wait(1);
    game.WaitUntil([&] { return game.CanTap("Next"); }, "the unlocks");
    game.Tap("Next");
    game.WaitUntil([&] { return game.CanTap("Collect Rewards"); }, "the rewards");
    game.Tap("Collect Rewards");
    WaitUntilLit();
}
