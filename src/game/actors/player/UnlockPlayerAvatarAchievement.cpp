/*
 * Reports how many listed avatars go beyond the number of default kinds when the unlock event
 * fires, and reports nothing while there is no avatar manager.
 */
#include "game/actors/player/UnlockPlayerAvatarAchievement.h"

#include "game/actors/player/PlayerAvatarManager.h"

namespace Achievements {

void UnlockPlayerAvatarAchievement::RegisterListeners() {
    Listen<UnlockPlayerAvatarAchievement>(&GameEventManager::PlayerAvatarUnlockedEvent,
                                          &UnlockPlayerAvatarAchievement::OnPlayerAvatarUnlocked);
}

void UnlockPlayerAvatarAchievement::RemoveListeners() {
    StopListening(&GameEventManager::PlayerAvatarUnlockedEvent);
}

void UnlockPlayerAvatarAchievement::OnPlayerAvatarUnlocked() {
    if (const PlayerAvatarManager* avatars = PlayerAvatarManager::Instance()) {
        // Computed afresh from both counts: five listed avatars and two default kinds give 3.
        TryReportProgress(avatars->CountActivePlayerAvatar() - avatars->CountDefaultPlayerAvatar());
    }
}

}  // namespace Achievements
