#pragma once

#include <string>
#include <utility>

#include "game/quests/actions/GameAction.h"

class FollowAnimationCamera;

class PlayCameraAnimationGameAction;

/// Flies the camera along the animation in a template.
class PlayCameraAnimationGameActionDescription : public GameActionKindDescription<PlayCameraAnimationGameAction> {
public:
    explicit PlayCameraAnimationGameActionDescription(std::string name) : animationPrefabName(std::move(name)) {}

    std::string animationPrefabName;
};

/// Runs while the animation plays, and then gives the camera back to the player.
class PlayCameraAnimationGameAction : public GameAction {
public:
    void StartGameAction() override;
    void OnFrame() override;

private:
    Ref<FollowAnimationCamera> followAnimationCamera;
};
