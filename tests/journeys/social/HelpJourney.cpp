/*
 * Plays a player who visits a friend's town and helps at its arcade, then checks the result on
 * both sides: the batch sent and the friend's messages in the store, and the helper's own items
 * and points. The friend is seeded from a snapshot of the player, so each test enters the world,
 * sets the arcade working, seeds the friend and only then visits. One test follows the help home
 * and back, one measures where the thanks are drawn, and one fills the bar and counts the claims.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/CheckpointKeeper.h"
#include "app/LocalBackend.h"
#include "backend/store/Player.h"
#include "engine/render/Screen.h"
#include "engine/scene/SceneObject.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/InterfaceRoot.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/Widget.h"
#include "game/foundation/shell/MainController.h"
#include "game/items/LocalPlayer.h"
#include "game/server/login/UserManager.h"
#include "game/social/help/HelpExpItem.h"
#include "game/world/cameras/MoveCamera.h"
#include "game/world/ground/GameGround.h"
#include "tests/support/Journey.h"

using testing::IsEmpty;
using testing::SizeIs;

namespace {

constexpr int kArcade = 20001;
constexpr int kFun = 41001;
constexpr int kHelpExp = 140502;
constexpr const char* kFriend = "bob";
constexpr const char* kHelp = "FunctionalBuildingHelpIndicator/Cost/Bubble/Help";

class HelpJourney : public Journey {
protected:
    static void WithArcade(LocalPlayer& player) { PlaceBuilt(player, kArcade, {10, 5}); }

    /// A friend whose town is a copy of the player's, with the arcade at work.
    void SeedFriendWithAWorkingArcade() {
        game.Tap("Arcade");
        game.WaitFor("FunctionalBuildingActivationMenu", 1);
        game.Tap("Stock it");
        game.WaitUntilGone("FunctionalBuildingActivationMenu", 1);
        // Taken once the activation menu has gone, so that the copy holds an arcade already
        // stocked. The player's own arcade is left at work too.
        const Backend::Snapshot snapshot = CheckpointKeeper::SnapshotOf(Player());
        GetBackend().server.WithStore([&](Backend::Store& store) { Backend::Player::Seed(store, kFriend, snapshot); });
    }

    void VisitFriend() {
        UserManager::Instance()->ReloadGameForPlayer(kFriend, VisitFriendSource::Friend_Bar);
        // The visiting flag alone is not enough: the world is waited for as well before anything
        // in the town is tapped.
        game.WaitUntil([] { return MainController::IsVisitingFriend(); }, "the friend's town");
        WaitForWorld();
    }

    // Needs the friend seeded first, since the player found is dereferenced at once.
    JsonValue FriendsMessages() {
        JsonValue messages;
        GetBackend().server.WithStore(
            [&](Backend::Store& store) { messages = Backend::Player::Find(store, kFriend)->Messages(); });
        return messages;
    }

    void GoHome() {
        game.Tap("GoHomeButton");
        // Both halves count: the visit must be over and a world must be up again.
        game.WaitUntil([] { return IsInWorld() && !MainController::IsVisitingFriend(); }, "home");
    }

    static int HelpPoints() { return Player().FindItemWithType<HelpExpItem>()->points; }
};

}  // namespace

TEST_F(HelpJourney, AHelpAtAFriendsArcadeReachesHimOnceAndFillsTheHelpersBar) {
    EnterWorld({.level = 6, .coins = 1000, .items = {{kFun, 30}}, .prepare = WithArcade});
    SeedFriendWithAWorkingArcade();
    // Read after the arcade was stocked, so that only what the help itself costs shows up as a
    // drop.
    const int fun = Player().GetItemCount(kFun);
    VisitFriend();

    game.Tap("Arcade");
    KeepShot("help-offered");
    game.Tap(kHelp);
    game.Wait(0.6);
    KeepShot("help-given");
    game.WaitUntil([this] { return !game.Wire("ProcessHelpBatch").empty(); }, "the help batch", 20);
    // The wait above ends as soon as the batch is listed, while the checks below also read its
    // response and the friend's messages.
    game.Wait(2);
    const JsonValue batch = game.Wire("ProcessHelpBatch").at(0).RequestJson()["batch"];
    // An assertion and not an expectation, because the next lines index the first entry.
    ASSERT_THAT(batch.Items(), SizeIs(1));
    EXPECT_EQ(batch[0]["method"], "HelpWithFunctionalBuilding");
    EXPECT_EQ(batch[0]["otherUserId"], kFriend);
    EXPECT_THAT(game.Wire("ProcessHelpBatch").at(0).ResponseJson()["successes"].Items(), SizeIs(1));
    ASSERT_THAT(FriendsMessages().Items(), SizeIs(1));
    EXPECT_EQ(FriendsMessages()[0]["helperId"], Player().userId);
    EXPECT_LT(Player().GetItemCount(kFun), fun) << "the helper pays the help's cost";
    const int points = HelpPoints();
    // Above zero, so that the equality checked after going home cannot hold merely because both
    // counts are 0.
    EXPECT_GT(points, 0);

    GoHome();
    EXPECT_LT(Player().GetItemCount(kFun), fun) << "his own town keeps what the help cost him";
    EXPECT_EQ(HelpPoints(), points);

    VisitFriend();
    EXPECT_FALSE(game.Shows("FunctionalBuildingHelpIndicator")) << "he has helped here already";
    GoHome();
}

TEST_F(HelpJourney, TheThanksForAHelpStayInSightUnderTheTopOfTheScreen) {
    EnterWorld({.level = 6, .coins = 1000, .items = {{kFun, 30}}, .prepare = WithArcade});
    SeedFriendWithAWorkingArcade();
    Screen::SetSize(1280, 720);
    VisitFriend();
    game.Tap("Arcade");
    game.Tap(kHelp);
    game.WaitFor("FunctionalBuildingHelpedIndicator", 5);
    SceneObject& thanks = game.Object("FunctionalBuildingHelpedIndicator");
    // The rectangle around all that the thanks paint, or nothing when no part is drawn. It is
    // worked out afresh at each call, so it follows the camera and the screen size.
    const auto drawn = [&]() -> std::optional<Rect> {
        std::optional<Rect> covered;
        for (const Widget* widget : thanks.GetAllInChildren<Widget>()) {
            // Only sprites and labels count; a bare container could be larger than what is seen
            // and would stretch the rectangle.
            const bool paints = dynamic_cast<const Sprite*>(widget) || dynamic_cast<const Label*>(widget);
            if (paints && widget->IsEnabled() && widget->Width() > 0 && widget->Height() > 0) {
                covered = covered ? covered->Union(widget->WorldRect()) : widget->WorldRect();
            }
        }
        return covered;
    };
    ASSERT_TRUE(drawn());
    MoveCamera* camera = GameGround::Instance()->GetMoveCamera();
    for (const auto& [width, height] : {std::pair{1280, 720}, std::pair{1024, 768}, std::pair{2560, 1080}}) {
        const std::string size = std::to_string(width) + "x" + std::to_string(height);
        SCOPED_TRACE(size);
        Screen::SetSize(width, height);
        game.Wait(0.5);
        // The arcade brought up under the HUD's top row, as when the player had scrolled it there to help.
        const Rect screen = InterfaceRoot::ScreenRect();
        // Turns a world position into a fraction of the screen: its centre gives (0.5, 0.5), its
        // lower corner (0, 0).
        const auto toViewport = [&](Vec2 world) { return (world - screen.Min()) / screen.Size(); };
        const auto pan = [&](Vec2 from, Vec2 to) {
            const std::optional<Vec3> under = camera->GetGroundPointFromViewportPoint(toViewport(from));
            const std::optional<Vec3> wanted = camera->GetGroundPointFromViewportPoint(toViewport(to));
            const std::optional<Vec3> focus = camera->GetFocusedGroundPoint();
            // Inside a lambda a failed assertion leaves only this pan; the test is marked failed
            // but runs on.
            ASSERT_TRUE(under && wanted && focus);
            // Shifts the focus by the gap between the two ground points. With 30 under the start,
            // 20 under the goal and the focus at 5, the focus goes to 15, and what stood at 30
            // appears where 20 was.
            const Vec3 centre = *focus + (*under - *wanted);
            camera->CenterZoomRotate(centre.x, centre.z, {}, {}, {}, 0);
            game.Wait(0.2);
        };
        // In the open first, where it stands over the arcade, then up by as much.
        for (int attempt = 0; attempt < 6; ++attempt) {
            // The position is read again each round, so a later pan corrects what the one before
            // left over; once centred, it moves next to nothing.
            pan(thanks.Position(), screen.Center());
        }
        // On a screen 720 units high the goal is 710 / 720, about 0.986 of the way up.
        pan(screen.Center(), {screen.Center().x, screen.Max().y - 10});
        game.Wait(0.5);
        KeepShot("help-thanks-at-the-top-" + size);
        const std::optional<Rect> seen = drawn();
        ASSERT_TRUE(seen) << "the thanks hide under the top of the screen";
        EXPECT_LE(seen->Max().y, screen.Max().y + 0.5f) << "the thanks are cut by the top edge";
        for (const Button* button : game.Object("Hud/Content").GetAllInChildren<Button>()) {
            const Widget* widget = button->Object()->Get<Widget>();
            // Hidden buttons are passed over, as the thanks cannot cover what is not shown.
            if (widget && game.Shows(button->Object())) {
                EXPECT_FALSE(seen->Overlaps(widget->WorldRect())) << "the thanks stand on " << button->Object()->Path();
            }
        }
    }
}

TEST_F(HelpJourney, AHelpThatFillsTheBarShowsWhatItPaysWhichIsClaimedOnce) {
    EnterWorld({.level = 6, .coins = 1000, .items = {{kFun, 30}}, .prepare = [](LocalPlayer& player) {
                    WithArcade(player);
                    // One point short of a full bar.
                    As<HelpExpItem>(player.FindOrAddItem(kHelpExp))->points = 9;
                }});
    SeedFriendWithAWorkingArcade();
    VisitFriend();
    // Throws away the methods recorded so far, so that the count below starts with the help.
    TakeMethods();

    game.Tap("Arcade");
    game.Tap(kHelp);
    game.WaitFor("HelpExpRewardMenu", 20);
    game.Wait(1);
    KeepShot("help-reward");
    // Checked before Collect is tapped: the points are already spent when the menu is up.
    EXPECT_EQ(HelpPoints(), 0) << "the full bar is claimed";
    game.Tap("HelpExpRewardMenu/Collect");
    game.WaitUntilGone("HelpExpRewardMenu", 2);
    FlushJournal();
    // Kept in a variable, because taking the methods also empties the record; the count at the end
    // therefore sees only what came after this one.
    const std::vector<std::string> methods = TakeMethods();
    EXPECT_EQ(std::ranges::count(methods, "ClaimHelpReward"), 1);

    GoHome();
    EXPECT_FALSE(game.Shows("HelpExpRewardMenu")) << "nothing is claimed twice";
    FlushJournal();
    EXPECT_EQ(std::ranges::count(TakeMethods(), "ClaimHelpReward"), 0);
}
