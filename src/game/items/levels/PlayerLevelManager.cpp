#include "game/items/levels/PlayerLevelManager.h"

#include "game/foundation/shell/MainController.h"
#include "game/items/LocalPlayer.h"

void PlayerLevelManager::OnStarted() {
    LocalPlayer* viewed = MainController::GetCurrentlyViewedPlayer();
    if (!viewed || !viewed->IsLocal()) {
        return;
    }
    player = viewed;
    player->ExpUpdated.Subscribe(this, &PlayerLevelManager::TryToLevelUp);
    player->LevelUpdated.Subscribe(this, &PlayerLevelManager::TryToLevelUp);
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
    // TODO(quests): unless the GameActionQueue already holds one, queue a LevelUpGameActionDescription.
}
