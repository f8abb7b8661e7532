/*
 * Has a FollowAnimationCamera on the move camera's object play an animation, then asks it every
 * frame whether it still plays, and completes once it does not.
 */
#include "game/quests/actions/PlayCameraAnimationGameAction.h"

#include "game/world/cameras/FollowCameras.h"
#include "game/world/cameras/MoveCamera.h"
#include "game/world/ground/GameGround.h"

void PlayCameraAnimationGameAction::StartGameAction() {
    const std::string& animation = GetDescription<PlayCameraAnimationGameActionDescription>()->animationPrefabName;
    followAnimationCamera = GameGround::Instance()->GetMoveCamera()->Object()->GetOrAdd<FollowAnimationCamera>();
    followAnimationCamera->FollowAnimation(animation, /*relativePosition=*/false);
}

void PlayCameraAnimationGameAction::OnFrame() {
    // A follow camera that is gone counts as finished, or the action would never end and the queue
    // would stand still.
    if (!followAnimationCamera || !followAnimationCamera->IsPlaying()) {
        GameGround::Instance()->GetMoveCamera()->SetEnabled(true);
        OnGameActionCompleted();
    }
}
