// A visit to the highest of the server's neighbours, as the friend bar makes one.

#include <cstdlib>
#include <string>
#include <utility>

#include <fmt/format.h>

#include "engine/render/Screen.h"
#include "engine/scene/SceneObject.h"
#include "engine/widgets/Widget.h"
#include "game/foundation/shell/MainController.h"
#include "game/items/LocalPlayer.h"
#include "game/server/login/UserManager.h"
#include "tests/support/Journey.h"
#include "tools/drive/WindowSizes.h"

class NeighbourVisitJourney : public Journey {
protected:
    /// Goes to Hector's town as the friend bar does, and waits until it is up.
    void VisitHector() {
        UserManager::Instance()->ReloadGameForPlayer("townHector", VisitFriendSource::Friend_Bar);
        game.WaitUntil([] { return MainController::IsVisitingFriend(); }, "Hector's town");
        WaitForWorld();
    }

    /// Visits him, and taps his arcade once his town has settled, which opens its help bubble.
    void TapHectorsArcade() {
        VisitHector();
        game.Wait(2);
        game.Tap("Arcade");
        game.Wait(0.5);
    }
};

TEST_F(NeighbourVisitJourney, TheNeighbourOfLevelTwentyIsAWholeTownToVisit) {
    EnterWorld({.level = 10});
    VisitHector();
    game.Wait(2);
    EXPECT_EQ(MainController::GetCurrentlyViewedPlayer()->LevelNumber(), 20);
    EXPECT_TRUE(game.Shows("GoHomeButton"));
    // As he left it: the arcade at work and a line of the truck that asks for a hand.
    EXPECT_TRUE(game.Shows("FunctionalBuildingHelpIndicator"));
    EXPECT_TRUE(game.Shows("AskedForShipHelpIndicator"));
    KeepShot("visit-level-20");
}

// Wherever the arcade's help bubble hides, as every badge over the town does under the HUD where it has no room to come
// out, it takes no tap, so that the player's next tap reaches the town rather than the bubble's invisible tap catcher.
TEST_F(NeighbourVisitJourney, AHelpBubbleTakesTapsOnlyWhileItIsDrawn) {
    EnterWorld({.level = 5});
    TapHectorsArcade();
    // Beside the add-friend button of Hector's banner at 1280x720, whole on a wide screen.
    for (const auto& [width, height] : {std::pair{1280, 720}, std::pair{2560, 1080}}) {
        Screen::SetSize(width, height);
        game.Wait(0.5);
        const std::string size = fmt::format("{}x{}", width, height);
        const bool drawn = game.Object("FunctionalBuildingHelpIndicator/Cost/Bubble").Get<Widget>()->IsEnabled();
        EXPECT_EQ(game.CanTap("FunctionalBuildingHelpIndicator/Cost/Bubble/Help"), drawn) << size;
        EXPECT_EQ(game.CanTap("FoodTruck"), !drawn) << size << ": a bubble that shows is closed by a tap beside it";
    }
}

// A help bubble that the player has just opened slides out from under Hector's banner, whole on the screen, so that
// its button can be pressed at every size.
TEST_F(NeighbourVisitJourney, AnOpenedHelpBubbleComesOutFromUnderTheHud) {
    EnterWorld({.level = 5});
    TapHectorsArcade();
    for (const auto& [width, height] : kWindowSizes) {
        Screen::SetSize(width, height);
        game.Wait(0.5);
        const std::string size = fmt::format("{}x{}", width, height);
        KeepShot("visit-help-bubble-" + size);
        EXPECT_TRUE(game.Object("FunctionalBuildingHelpIndicator/Cost/Bubble").Get<Widget>()->IsEnabled()) << size;
        EXPECT_TRUE(game.CanTap("FunctionalBuildingHelpIndicator/Cost/Bubble/Help")) << size;
    }
}

// A player whose window has had its size all along, 1280x720 among them, finds the bubble that he opens whole too.
TEST_F(NeighbourVisitJourney, AHelpBubbleOpenedAtEachSizeIsDrawnAndTakesItsTap) {
    EnterWorld({.level = 5});
    for (const auto& [width, height] : {std::pair{1280, 720}, std::pair{1024, 768}, std::pair{2560, 1080}}) {
        Screen::SetSize(width, height);
        TapHectorsArcade();
        const std::string size = fmt::format("{}x{}", width, height);
        EXPECT_TRUE(game.Object("FunctionalBuildingHelpIndicator/Cost/Bubble").Get<Widget>()->IsEnabled()) << size;
        EXPECT_TRUE(game.CanTap("FunctionalBuildingHelpIndicator/Cost/Bubble/Help")) << size;
        game.Tap("GoHomeButton");
        game.WaitUntil([] { return !MainController::IsVisitingFriend(); }, "home");
        WaitForWorld();
    }
}

// The vouchers are spent at home: in a friend's town the counters make room for his banner, and come back at home.
TEST_F(NeighbourVisitJourney, TheVouchersStayAtHome) {
    constexpr int kGoldVoucher = 145002;
    EnterWorld({.level = 10, .items = {{kGoldVoucher, 1}}});
    EXPECT_TRUE(game.Shows("Vouchers/Bubble/Gold"));
    VisitHector();
    EXPECT_TRUE(game.Shows("GoHomeButton"));
    EXPECT_FALSE(game.Shows("Vouchers/Bubble/Gold"));
    game.Tap("GoHomeButton");
    game.WaitUntil([] { return !MainController::IsVisitingFriend(); }, "home");
    WaitForWorld();
    EXPECT_TRUE(game.Shows("Vouchers/Bubble/Gold"));
}
