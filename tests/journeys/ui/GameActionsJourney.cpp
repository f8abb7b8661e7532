/*
 * Checks that a queued camera move blocks input while it runs and gives it back at its end, even
 * when the move before it was cut short. The link is queued second, yet its move is awaited first.
 */
#include "game/quests/actions/BasicGameActions.h"
#include "game/quests/actions/GameActionQueue.h"
#include "game/ui/dialogs/InfoAlert.h"
#include "game/ui/menus/UIController.h"
#include "game/ui/tooltips/ToolTipLink.h"
#include "game/world/cameras/MoveCamera.h"
#include "game/world/ground/GameGround.h"
#include "tests/support/Journey.h"

namespace {

using GameActionsJourney = Journey;

// The alert comes from the callback given to FocusCamera. The test cancels the move and then taps
// OK, so it relies on the callback running after a cancelled move too.
struct FarAwayLink : ToolTipLink {
    void Open() override {
        FocusCamera({16, 0, 14}, 60, [] { Menus::infoAlert->Show("Here it is", "OK"); });
    }
};

TEST_F(GameActionsJourney, CameraMovesLockInputOnlyWhileTheyLastEvenWhenCutShort) {
    EnterWorld({.isTutorialDone = true});
    GameActionQueue& queue = *GameActionQueue::Instance();
    MoveCamera& camera = *GameGround::Instance()->GetMoveCamera();
    queue.QueueMoveCamera(4, 5, 0, 0.5f);
    queue.QueueAction(Make<OpenToolTipLinkGameActionDescription>(Make<FarAwayLink>()));

    game.WaitUntil([&] { return camera.IsTweening(); }, "the link's move");
    camera.CancelTween();
    game.Tap("InfoAlert/OK");

    game.WaitUntil([] { return UIController::Instance()->IsInputBlockActive(); }, "the queued move");
    EXPECT_FALSE(camera.userInputEnabled);
    game.WaitUntil([&] { return !queue.CurrentGameAction(); }, "its end");
    EXPECT_TRUE(camera.userInputEnabled && !UIController::Instance()->IsInputBlockActive());
    // An x of 3.5 to 4.5 shows that the queued move had the last word, not the link's, which aims
    // at 16.
    EXPECT_NEAR(camera.GetFocusedGroundPoint()->x, 4, 0.5f);
}

}  // namespace
