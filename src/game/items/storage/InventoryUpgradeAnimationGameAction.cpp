/*
 * Plays an upgrade celebration as a queued game action and hands out the rewards that were waiting
 * for it. TryQueueInventoryUpgradeAnimation puts the rewards in a description, and Play reads them
 * back from there once the action starts. Play runs as a task: it blocks input, moves the camera,
 * waits, hands over the rewards, then lifts the block and reports completion.
 */
#include "game/items/storage/InventoryUpgradeAnimationGameAction.h"

#include "engine/tasks/Task.h"
#include "game/actors/GameActor.h"
#include "game/actors/actions/ActorActionPlayAnimationTrigger.h"
#include "game/foundation/shell/MainController.h"
#include "game/items/LocalPlayer.h"
#include "game/items/rewards/Rewardlet.h"
#include "game/production/thoughts/AvatarThoughts.h"
#include "game/quests/actions/GameAction.h"
#include "game/quests/actions/GameActionQueue.h"
#include "game/ui/menus/UIController.h"
#include "game/world/cameras/MoveCamera.h"
#include "game/world/ground/GameGround.h"

namespace {

// Slightly off the middle across the viewport, and halfway along its height.
const Vec2 kAvatarViewportPoint{0.45f, 0.5f};

}  // namespace

/// Takes the camera to the avatar, who cheers while the rewards fly.
class InventoryUpgradeAnimationGameAction : public GameAction {
public:
    void StartGameAction() override { StartTask(Play()); }

private:
    Task Play();
    void FocusOn(const GameActor& avatar) const;

    // Serves both as the camera's travel time and as Play's wait, so the cheer begins when the
    // move is due to end.
    float focusTime = 2;
    float focusZoomDistance = 40;
};

/// Celebrates an upgrade of the storage that has no building, on the avatar.
class InventoryUpgradeAnimationGameActionDescription
    : public GameActionKindDescription<InventoryUpgradeAnimationGameAction> {
public:
    explicit InventoryUpgradeAnimationGameActionDescription(std::vector<Ptr<LootReward>> rewards)
        : rewards(std::move(rewards)) {}

    /// They are pending until this has shown them.
    std::vector<Ptr<LootReward>> rewards;
};

// On false nothing has been queued, so the rewards are still the caller's to deal with. A missing
// queue gives false too.
bool TryQueueInventoryUpgradeAnimation(const std::vector<Ptr<LootReward>>& rewards) {
    GameActionQueue* queue = GameActionQueue::Instance();
    if (!queue || queue->HasActionTypeInQueue<InventoryUpgradeAnimationGameActionDescription>()) {
        return false;
    }
    queue->QueueAction(Make<InventoryUpgradeAnimationGameActionDescription>(rewards));
    return true;
}

Task InventoryUpgradeAnimationGameAction::Play() {
    const LootRewards rewards = GetDescription<InventoryUpgradeAnimationGameActionDescription>()->rewards;
    const Ref<GameActor> avatar = AvatarThoughts::FirstAvatar();
    UIController::Instance()->SetInputBlock(true);
    if (avatar) {
        FocusOn(*avatar);
        co_await Seconds(focusTime);
    }
    // Tested again because the avatar can go away during the wait.
    if (avatar) {
        avatar->RemoveAllActivities();
        avatar->QueueAction(Make<ActorActionPlayAnimationTriggerDescription>(AnimationTriggerType::Undefined,
                                                                             GameActorAnimationTrigger::MemoryUpgrade));
        Rewardlet::CreateFromRewards(rewards, avatar->Object());
    } else {
        // With no avatar to fly from, the rewards go straight to the player, so they are not lost.
        for (LootReward* reward : rewards) {
            MainController::GetLocalPlayer()->ApplyLootReward(reward);
        }
    }
    UIController::Instance()->SetInputBlock(false);
    OnGameActionCompleted();
}

void InventoryUpgradeAnimationGameAction::FocusOn(const GameActor& avatar) const {
    MoveCamera* camera = GameGround::Instance()->GetMoveCamera();
    // Subtracting the offset puts the avatar at kAvatarViewportPoint instead of the camera's
    // centre.
    const Vec2 point = GameActor::GetActorPosition2DFromGridPosition(avatar.GetGridPosition()) -
                       camera->GetPositionOffsetAtViewportPoint(kAvatarViewportPoint);
    camera->CenterZoomRotate(point.x, point.y, focusZoomDistance, std::nullopt, std::nullopt, focusTime);
}
