#pragma once

#include <vector>

#include "engine/tasks/Task.h"
#include "game/quests/actions/GameAction.h"

class GameActor;
class LootReward;

/// Celebrates an upgrade of the storage that has no building, on the avatar.
class InventoryUpgradeAnimationGameActionDescription : public GameActionDescription {
public:
    explicit InventoryUpgradeAnimationGameActionDescription(std::vector<Ptr<LootReward>> rewards)
        : rewards(std::move(rewards)) {}

    /// They are pending until this has shown them.
    std::vector<Ptr<LootReward>> rewards;

protected:
    GameAction* CreateGameActionImpl(SceneObject* parent) override;
};

/// Takes the camera to the avatar, who cheers while the rewards fly.
class InventoryUpgradeAnimationGameAction : public GameAction {
public:
    void StartGameAction() override { StartTask(Play()); }

private:
    Task Play();
    void FocusOn(const GameActor& avatar) const;

    float focusTime = 2;
    float focusZoomDistance = 40;
};
