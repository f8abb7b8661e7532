#include "game/quests/actions/PlayCameraAnimationGameAction.h"

#include "game/world/cameras/FollowCameras.h"
#include "game/world/cameras/MoveCamera.h"
#include "game/world/ground/GameGround.h"

GameAction* PlayCameraAnimationGameActionDescription::CreateGameActionImpl(SceneObject* parent) {
    return parent->Add<PlayCameraAnimationGameAction>();
}

void PlayCameraAnimationGameAction::StartGameAction() {
    const std::string& animation = GetDescription<PlayCameraAnimationGameActionDescription>()->animationPrefabName;
    followAnimationCamera = GameGround::Instance()->GetMoveCamera()->Object()->GetOrAdd<FollowAnimationCamera>();
    followAnimationCamera->FollowAnimation(animation, /*relativePosition=*/false);
}

void PlayCameraAnimationGameAction::OnFrame() {
    if (!followAnimationCamera || !followAnimationCamera->IsPlaying()) {
        GameGround::Instance()->GetMoveCamera()->SetEnabled(true);
        OnGameActionCompleted();
    }
}
