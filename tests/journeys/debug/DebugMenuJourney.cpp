/*
 * Drives a developer's game through the debug menu: a test enters the world, opens the menu, picks
 * a tab, uses an entry and checks the result on the screen, in the game's own managers or in what
 * went out. Submit and ConfirmDialog carry the steps that need care with text fields and slow
 * dialogs. Where a test judges the traffic of one tap, it clears the wire just before that tap, so
 * that the requests of entering the world do not count.
 */
#include <cmath>

#include "engine/scene/Frame.h"
#include "engine/scene/SceneObject.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/SpriteArt.h"
#include "game/analytics/experiments/ExperimentManager.h"
#include "game/debug/tools/RenderingStatisticsWindow.h"
#include "game/foundation/shell/MainController.h"
#include "game/foundation/time/DateTimeManager.h"
#include "game/items/LocalPlayer.h"
#include "game/server/requests/ServerAccess.h"
#include "tests/support/Journey.h"

using testing::IsEmpty;

namespace {

/// A developer's game, started with `--debug`.
class DebugMenuJourney : public Journey {
protected:
    DebugMenuJourney() : Journey(LaunchOptions{.isDebug = true}) {}

    // Returns once the entries are there, so that a test can tap a tab or a field straight away.
    void OpenDebugMenu() {
        game.Tap("GotoDebugMenuButton");
        game.WaitFor("DebugMenu/Entries", 3);
    }

    // Typing adds to what the field already holds, so it is emptied first: without that, "fast"
    // after "2" would read "2fast". Twelve backspaces clear at most twelve letters, enough for the
    // short values used here. Return hands the text over.
    void Submit(const std::string& field, std::string_view text) {
        game.Tap(field);
        for (int letter = 0; letter < 12; ++letter) {
            game.PressKey(Key::Backspace);
        }
        game.Type(text);
        game.PressKey(Key::Return);
    }

    /// Confirms the error dialog in front. The update dialog stays, as it keeps a player out of an old game.
    bool ConfirmDialog(const char* confirm) {
        // Eight tries with half a second between them last about four seconds, which outlasts the
        // two-second button. A false therefore also serves as proof that no such dialog came up.
        constexpr int kTries = 8;
        for (int attempt = 0; attempt < kTries; ++attempt) {
            if (game.CanTap(confirm)) {
                game.Tap(confirm);
                return true;
            }
            // One dialog keeps its button off for two seconds.
            game.Wait(0.5);
        }
        return false;
    }
};

using NoDebugJourney = Journey;

// The fixture is the plain Journey with its default launch options. The statistics window is
// checked by its instance as well, since one that exists but is hidden would pass a check of the
// screen.
TEST_F(NoDebugJourney, MeetsNoDebugTools) {
    EnterWorld();
    EXPECT_FALSE(game.Shows("GotoDebugMenuButton"));
    EXPECT_FALSE(game.Shows("Debug/FrameRate"));
    EXPECT_FALSE(game.Shows("Debug/Console"));
    EXPECT_EQ(RenderingStatisticsWindow::Instance(), nullptr);
}

TEST_F(DebugMenuJourney, ListsTheEntriesByCategoryAndGreysWhatCannotBeUsed) {
    EnterWorld({.level = 5});
    EXPECT_TRUE(game.Shows("Debug/FrameRate"));
    // Nothing has been logged yet, so the console keeps out of the way.
    EXPECT_FALSE(game.Shows("Debug/Console"));
    OpenDebugMenu();
    EXPECT_TRUE(game.Shows("DebugMenu/Tabs/Time"));
    EXPECT_TRUE(game.Shows("DebugMenu/Tabs/Tools"));
    EXPECT_TRUE(game.Shows("Time scale"));
    KeepShot("debug-menu");
    // Unavailable: it shows, greyed, and takes no tap.
    EXPECT_TRUE(game.Shows("Skip an hour"));
    EXPECT_FALSE(game.CanTap("Skip an hour"));
    // A greyed entry that still worked would have moved the clock by an hour.
    EXPECT_EQ(DateTimeManager::Instance()->TimeOffset(), 0);

    game.Tap("DebugMenu/Tabs/View");
    EXPECT_TRUE(game.Shows("HUD"));
    EXPECT_FALSE(game.Shows("Time scale"));

    // A greyed field still reads: its caption stands out from the grey.
    game.Tap("DebugMenu/Tabs/Save");
    const SceneObject& caption = game.Object("Import a map");
    // One colour channel of each is compared, and the gap may go either way: a caption at 0.2 on a
    // row at 0.6 passes just as one at 0.9 does.
    const float captionGrey = Greyed(caption.Get<Label>()->GetColor()).r;
    const float rowGrey = Greyed(caption.Parent()->Get<Sprite>()->GetColor()).r;
    EXPECT_GT(std::abs(captionGrey - rowGrey), 0.3F);
    game.Tap("DebugMenu/Close");
    game.WaitUntilGone("DebugMenu/Entries", 3);
    EXPECT_THAT(TakeMethods(), IsEmpty());
}

TEST_F(DebugMenuJourney, SetsTheTimeScaleAndTogglesTheHudAndTheStatistics) {
    EnterWorld({.level = 5});
    OpenDebugMenu();
    // Three kinds of input: a number is taken over, a word leaves the scale at 2 and the field
    // falls back to showing it, and a number below zero is held at 0.
    Submit("ValueEntry/Input", "2");
    EXPECT_EQ(Frame::TimeScale(), 2);
    Submit("ValueEntry/Input", "fast");
    EXPECT_EQ(Frame::TimeScale(), 2);
    EXPECT_EQ(game.TextOf("ValueEntry/Input/Label"), "2");
    Submit("ValueEntry/Input", "-2");
    EXPECT_EQ(Frame::TimeScale(), 0);
    // Back from 0 to normal speed, so that the rest of the test does not run in a game whose time
    // stands still.
    Submit("ValueEntry/Input", "1");

    game.Tap("DebugMenu/Tabs/View");
    EXPECT_TRUE(game.Shows("Rendering statistics: Show"));
    // The entry's caption carries its state and is also the name it is found by, so after the tap
    // it has to be looked up as "Hide".
    game.Tap("Rendering statistics: Show");
    EXPECT_TRUE(game.Shows("Rendering statistics: Hide"));
    game.Tap("HUD");
    game.Tap("DebugMenu/Close");
    game.Wait(2);
    EXPECT_FALSE(game.Shows("OrdersButton"));
    EXPECT_TRUE(game.Shows("RenderingStatistics/Rows/Fps/Value"));
    // The figure differs from run to run, so just its unit is checked.
    const std::string firstFigure = game.TextOf("RenderingStatistics/Rows/TimePerFrame/Value");
    EXPECT_TRUE(firstFigure.ends_with(" ms")) << firstFigure;
    KeepShot("debug-statistics");
}

TEST_F(DebugMenuJourney, WalksThroughTheErrorDialogsWithoutAWord_ToTheServer) {
    EnterWorld({.level = 5});
    OpenDebugMenu();
    game.Tap("DebugMenu/Tabs/Server");
    game.ClearWire();
    game.Tap("Error walk-through");
    game.Wait(0.5);
    // Steps count from 0 to 18, nineteen dialogs in all. The second one is the update dialog,
    // which has a button of its own.
    constexpr int kUpdateStep = 1;
    constexpr int kLastStep = 18;
    for (int step = 0; step <= kLastStep; ++step) {
        // An assertion that stops the test: otherwise each step after a missing dialog would wait
        // its full four seconds too.
        ASSERT_TRUE(ConfirmDialog(step == kUpdateStep ? "UpdateGameMenu/Confirm" : "ServerErrorDialog/Buttons/Confirm"))
            << "step " << step << ": " << game.DescribeScreen();
        if (step == kLastStep - 1) {
            KeepShot("debug-error-walk");
        }
    }
    // No twentieth dialog may follow; this check uses up all its tries when it passes.
    EXPECT_FALSE(ConfirmDialog("ServerErrorDialog/Buttons/Confirm"));
    // The dialogs report themselves to analytics, as they always do; the game's server hears nothing.
    for (const Exchange& exchange : game.Wire()) {
        EXPECT_FALSE(exchange.request.url.starts_with(ServerAccess::ServerURL())) << exchange.request.url;
    }
    EXPECT_THAT(TakeMethods(), IsEmpty());
}

TEST_F(DebugMenuJourney, AVariantChosenInTheExperimentsMenuIsInForceAfterTheReload) {
    EnterWorld({.level = 5});
    OpenDebugMenu();
    game.Tap("DebugMenu/Tabs/Tools");
    game.Tap("Experiments");
    game.WaitFor("ExperimentDebugMenu/Apply", 3);
    EXPECT_EQ(game.TextOf("ExperimentEntry/Variant/Label"), "Control");
    game.Tap("ExperimentEntry/Variant");
    game.Tap("frequent");
    game.Wait(1);
    KeepShot("debug-experiments");
    game.Tap("ExperimentDebugMenu/Apply");
    // Applying reloads the game, so the manager is fetched from the controller after the world is
    // back, not before.
    WaitForWorld();
    const ExperimentManager* experiments = MainController::Instance()->GetExperimentManager();
    EXPECT_TRUE(experiments->IsVariantActive("cookingHint", "frequent"));
    // The request carries its segments as a string that is itself JSON, with the list under a
    // second "segments" key, hence the parse between the two lookups. The last request is the one
    // sent after the reload.
    const JsonValue segments =
        JsonValue::Parse(game.Wire("GetOrCreateItems").back().RequestJson()["segments"].AsString())["segments"];
    ASSERT_EQ(segments.Size(), 1);
    EXPECT_EQ(segments[0]["variantId"].AsInt(), 9003);
}

TEST_F(DebugMenuJourney, TheSaveGoesToTheCrashLog) {
    EnterWorld({.level = 5});
    OpenDebugMenu();
    game.Tap("DebugMenu/Tabs/Save");
    game.ClearWire();
    game.Tap("Upload the save");
    game.Wait(2);
    const std::vector<Exchange> uploads = game.Wire("/upload");
    // Exactly one upload, and the assertion guards the two lookups below it.
    ASSERT_EQ(uploads.size(), 1U);
    EXPECT_THAT(uploads[0].request.body, testing::HasSubstr("&data="));
    EXPECT_THAT(uploads[0].request.body, testing::HasSubstr(Player().userId));
}

TEST_F(DebugMenuJourney, AnOfferPacksIdOpensItsMenu) {
    EnterWorld({.level = 5});
    OpenDebugMenu();
    game.Tap("DebugMenu/Tabs/Tools");
    // A word is no id, so the field falls back to "0"; the number that follows then opens the
    // offer, which shows in the method sent.
    Submit("TextEntry/Input", "pack");
    EXPECT_EQ(game.TextOf("TextEntry/Input/Label"), "0");
    Submit("TextEntry/Input", "80201");
    game.Wait(1);
    KeepShot("debug-offer-pack");
    EXPECT_THAT(TakeMethods(), testing::Contains("StartIapPackState"));
}

}  // namespace
