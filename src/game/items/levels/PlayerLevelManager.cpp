/*
 * Watches the local player's exp and level, and queues a level-up action when he can level up.
 * Both events and the start itself lead to TryToLevelUp, which does the checking. While another
 * player's world is viewed, nothing is subscribed and the player stays unset.
 */
#include "game/items/levels/PlayerLevelManager.h"

#include "game/foundation/shell/MainController.h"
#include "game/items/LocalPlayer.h"
#include "game/quests/actions/GameActionQueue.h"
#include "game/quests/actions/LevelUpGameAction.h"

void PlayerLevelManager::OnStarted() {
    LocalPlayer* viewed = MainController::GetCurrentlyViewedPlayer();
    if (!viewed || !viewed->IsLocal()) {
        return;
    }
    player = viewed;
    player->ExpUpdated.Subscribe(this, &PlayerLevelManager::TryToLevelUp);
    player->LevelUpdated.Subscribe(this, &PlayerLevelManager::TryToLevelUp);
    // Exp earned before the subscription raises no event here, so check once now.
    TryToLevelUp();
}

void PlayerLevelManager::OnDestroyed() {
    if (player) {
        player->ExpUpdated.Unsubscribe(this, &PlayerLevelManager::TryToLevelUp);
        player->LevelUpdated.Unsubscribe(this, &PlayerLevelManager::TryToLevelUp);
    }
    RemoveInstance();
}

void PlayerLevelManager::TryToLevelUp() {
    if (!player || !player->CanLevelUp()) {
        return;
    }
    GameActionQueue* queue = GameActionQueue::Instance();
    // Several events may arrive before the queued action has run; this keeps them from adding a
    // second one.
    if (queue && !queue->HasActionTypeInQueue<LevelUpGameActionDescription>()) {
        queue->QueueAction(Make<LevelUpGameActionDescription>());
    }
}
