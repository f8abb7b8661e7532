/*
 * Follows the game from its first loading frame into the world, and through what sends it back to
 * loading: restarts, long pauses, visits and a refused log-in. The log-in request is the measure
 * in many of these tests: its answer is delayed, altered or replaced by an error, and its count on
 * the wire tells whether the game really logged in again. Two small fixtures at the end change the
 * launch options, which have to be known before the game starts.
 */
#include <set>

#include "app/LocalBackend.h"
#include "engine/base/Clock.h"
#include "engine/net/Http.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/TextTable.h"
#include "game/foundation/audio/AudioUtils.h"
#include "game/foundation/settings/Prefs.h"
#include "game/foundation/shell/LoadLevel.h"
#include "game/foundation/shell/LoadingOptimizer.h"
#include "game/foundation/shell/MainController.h"
#include "game/foundation/shell/menus/LoadingMenu.h"
#include "game/foundation/time/DateTimeManager.h"
#include "game/items/Appointment.h"
#include "game/items/LocalPlayer.h"
#include "game/server/journal/ValidationManager.h"
#include "game/server/login/VisitFriendSource.h"
#include "game/server/records/LocalPlayerNode.h"
#include "sdk/device/AndroidSystem.h"
#include "sdk/device/Device.h"
#include "tests/support/Journey.h"

using testing::Contains;
using testing::HasSubstr;
using testing::SizeIs;

namespace {

constexpr const char* kLogIn = "GetOrCreateItems";
constexpr double kMinute = 60;

class StartUpJourney : public Journey {
protected:
    // The clock moves while the game is paused, so the whole absence is noticed on resuming.
    // Negative seconds turn the clock back.
    void StayAway(double seconds) {
        game.Pause();
        game.Skip(seconds);
        game.Resume();
    }

    void Visit(const std::string& record) {
        LoadLevel::ReloadGameWithData(Utils::JsonNode::Create<LocalPlayerNode>(record), VisitFriendSource::Other);
        WaitForWorld();
    }

    // The player's own record under another user id: complete enough to load, yet not the
    // player's.
    std::string SomebodyElse() const {
        JsonValue record = game.Player();
        record.Set("userId", "neighbour");
        return record.ToString();
    }
};

TEST_F(StartUpJourney, ShowsTheLogoAndANewHintEveryFiveSecondsUntilTheServerAnswers) {
    // The hints take 12.5 seconds to watch: half a second, two turns of 2 + 3 and a last one of 2.
    // The answer at 13 comes just after, so the loading screen stays up throughout.
    GetBackend().switches.DelayAnswer(kLogIn, 13);
    PreparePlayer({});
    game.WaitFor("Logo");
    game.Wait(0.5);

    std::set<std::string> hints;
    for (int turn = 0; turn < 3; ++turn) {
        const std::string hint = game.TextOf("Hint");
        hints.insert(hint);
        game.Wait(2);
        EXPECT_EQ(game.TextOf("Hint"), hint);
        EXPECT_FALSE(game.Shows("Download"));
        // The last turn skips its wait, which would run past the server's answer.
        game.Wait(turn < 2 ? 3 : 0);
    }
    EXPECT_THAT(hints, SizeIs(3));
    // The placeholder text must not pass for one of the three hints.
    EXPECT_FALSE(hints.contains(TextTable::Get("LOADING...")));

    WaitForWorld();
    EXPECT_FALSE(game.Shows("Logo"));
    EXPECT_TRUE(MainController::IsFirstLaunch());
    EXPECT_TRUE(Prefs::GetBool(BasePrefName::sound));
    EXPECT_FALSE(Utils::AudioUtils::GetMute(AudioChannelType::Music));
    EXPECT_THAT(game.Wire(kLogIn).at(0).RequestJson()["segments"].AsString(), HasSubstr("\"experimentId\":9001"));
}

TEST_F(StartUpJourney, TheChosenLanguageAndTheMusicSwitchHoldFromTheFirstLoadingFrame) {
    EnterWorld();
    game.Tap("SettingsButton");
    game.Tap("Music/Switch");
    game.Tap("LanguageButton");
    game.Tap("LanguageMenu/Close");
    game.Tap("LanguageButton");
    game.Wait(0.5);
    EXPECT_EQ(game.Object("LanguageMenu/Grid").ChildCount(), 2);
    // The entry of the language in use can't be tapped; once Spanish is chosen, the same entry
    // can.
    EXPECT_FALSE(game.CanTap("LanguageMenu/00"));
    game.Tap("Español");
    EXPECT_THAT(game.VisibleTexts(), Contains("Idioma"));
    EXPECT_TRUE(game.CanTap("LanguageMenu/00"));

    game.Restart();
    game.WaitFor("Logo");
    EXPECT_THAT(game.TextOf("Version"), HasSubstr("Versión"));
    // One frame is enough for the stored switch to mute the music, well before the world is there.
    game.Step();
    EXPECT_TRUE(Utils::AudioUtils::GetMute(AudioChannelType::Music));
    WaitForWorld();
    EXPECT_EQ(MainController::GetLaunchCount(), 2);
}

TEST_F(StartUpJourney, OnlyTheFirstLaunchFollowsTheDevicesLanguage) {
    static_cast<DesktopAndroidSystem&>(AndroidSystem::Current()).locale = {"es", "MX"};
    EnterWorld();
    EXPECT_EQ(TextTable::Language(), "Spanish");

    RestartIntoWorld();
    EXPECT_EQ(TextTable::Language(), "Spanish");
}

TEST_F(StartUpJourney, HalfAnHourAwayReloadsAndLogsInAgainWithoutLosingAnything) {
    EnterWorld({.coins = 100});
    // 1799 seconds is one short of the limit, and a clock turned back an hour counts as no absence
    // at all. Neither logs in again.
    StayAway(30 * kMinute - 1);
    StayAway(-60 * kMinute);
    EXPECT_TRUE(IsInWorld());
    EXPECT_THAT(game.Wire(kLogIn), SizeIs(1));

    const MainController* controller = MainController::Instance();
    // Changed right before the long absence, so the 105 coins at the end prove that the change
    // outlived the reload.
    Player().AddCoins(5);
    ValidationManager::Instance()->SetLayoutName(0, "Home");
    StayAway(30 * kMinute);
    EXPECT_TRUE(MainController::IsLoading());
    WaitForWorld();
    EXPECT_THAT(game.Wire(kLogIn), SizeIs(2));
    // The controller outlives the reload; pointers to it stay good.
    EXPECT_EQ(MainController::Instance(), controller);
    EXPECT_EQ(Player().Coins(), 105);
}

TEST_F(StartUpJourney, TimersRunByTheServersClock) {
    EnterWorld();
    // Reuses a real log-in answer and changes only its time, so that everything else in it stays
    // valid.
    JsonValue answer = game.Wire(kLogIn).at(0).ResponseJson();
    game.Restart();
    // Two hours ahead of the device's clock. Were the timer read by the device's clock, now would
    // lie two hours before its start and the time left couldn't be about 600 seconds.
    const DateTime serverNow = Clock::UtcNow().AddSeconds(120 * kMinute);
    answer.Set("serverResponseTime", serverNow.EpochMilliseconds());
    GetBackend().switches.GiveBody(kLogIn, answer.ToString());
    WaitForWorld();

    Item::Appointment timer;
    timer.Start(serverNow, 10 * kMinute);
    EXPECT_NEAR(timer.GetTimeLeft(NowUtc()), 10 * kMinute, 1);
    game.Skip(10 * kMinute);
    EXPECT_TRUE(timer.IsCompleted(NowUtc()));
}

TEST_F(StartUpJourney, AVisitAsksNoServerAndALongPauseLeadsHomeWithSavingOn) {
    EnterWorld();
    const Ptr<LocalPlayer> host = &Player();
    // Drops the requests of the player's own log-in, so the zeros below speak of the visit alone.
    game.ClearWire();
    Visit(SomebodyElse());
    EXPECT_TRUE(MainController::IsVisitingFriend());
    EXPECT_EQ(MainController::GetCurrentlyViewedPlayer()->userId, "neighbour");
    // The visited player is a separate object; the host's stays in memory at the same address, and
    // saving is off meanwhile.
    EXPECT_EQ(&Player(), host);
    EXPECT_FALSE(MainController::Instance()->CanSaveGame());
    EXPECT_THAT(game.Wire(kLogIn), SizeIs(0));
    EXPECT_THAT(game.Wire("SelectSegments"), SizeIs(0));

    StayAway(30 * kMinute);
    WaitForWorld();
    EXPECT_FALSE(MainController::IsVisitingFriend());
    EXPECT_TRUE(MainController::Instance()->CanSaveGame());
}

TEST_F(StartUpJourney, AnOutdatedGameAsksForAnUpdateAndStaysOnTheLoadingScreen) {
    constexpr int kClientVersionInvalid = 22;
    GetBackend().switches.GiveError(kLogIn, kClientVersionInvalid);
    // The world is never entered here: the refused log-in brings up the menu while the game is
    // still loading.
    game.WaitFor("UpdateGameMenu");
    game.Tap("Update");
    EXPECT_THAT(static_cast<DesktopDevice&>(Device::Current()).openedUrls, Contains(HasSubstr("pellbrook")));
    // Asking for help leaves the menu open, so there is no way past it into the game.
    game.Tap("Get help");
    EXPECT_TRUE(game.Shows("UpdateGameMenu"));
    EXPECT_TRUE(MainController::IsLoading());
}

TEST_F(StartUpJourney, TheWaitOverlayShowsItsTextUntilItIsHidden) {
    EnterWorld();
    Menus::loadingMenu->Show("Knocking...");
    // The text needs a frame to appear, while hiding takes effect at once.
    game.Step();
    EXPECT_THAT(game.VisibleTexts(), Contains("Knocking..."));
    Menus::loadingMenu->Hide();
    EXPECT_FALSE(game.Shows("Knocking..."));
}

/// The driver waits for the threads between frames; a window's loop does not.
TEST_F(StartUpJourney, StartsWhileTheParseAndDescriptionThreadsRunBesideTheFrames) {
    PreparePlayer({});
    // Steps the frames by hand, as a window would. The tiny time step lets many frames pass while
    // the threads work, and the bound, 100 seconds of game time, keeps a stuck start from hanging
    // the test.
    for (int frame = 0; frame < 1'000'000 && !IsInWorld(); ++frame) {
        Http::WaitForNetwork(10);
        FrameLoop::Step(0.0001f);
    }
    EXPECT_TRUE(IsInWorld());
}

class StraightStartJourney : public Journey {
protected:
    StraightStartJourney() : Journey({.firstScene = "loading"}) {}
};

TEST_F(StraightStartJourney, TheLoadingSceneCanComeFirst) {
    EnterWorld();
    EXPECT_THAT(game.Wire(kLogIn), SizeIs(1));
    // Starting without the scenes that usually come before must still leave exactly one optimizer.
    EXPECT_THAT(FindAllInScene<LoadingOptimizer>(), SizeIs(1));
}

// The language comes from the launch options here, not from the phone's locale as in the test
// above.
class SpanishPhoneJourney : public Journey {
protected:
    SpanishPhoneJourney() : Journey({.language = "Spanish"}) {}
};

TEST_F(SpanishPhoneJourney, TheGameSpeaksTheLanguageGivenFromTheFirstLaunchOn) {
    EnterWorld();
    EXPECT_EQ(TextTable::Language(), "Spanish");
    EXPECT_EQ(TextTable::Get("Yes"), "Sí");
    RestartIntoWorld();
    EXPECT_EQ(TextTable::Language(), "Spanish");
}

}  // namespace
