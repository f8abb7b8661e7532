/*
 * Gives a served order to the first unlocked player avatar as an activity, or pays it at once when
 * there is none.
 */
#include "game/orders/jobs/CompleteJobGameAction.h"

#include "game/actors/GameActor.h"
#include "game/actors/player/PlayerAvatarManager.h"
#include "game/ui/menus/Menus.h"

void CompleteJobGameAction::StartGameAction() {
    const JobHandOver& job = GetDescription<CompleteJobGameActionDescription>()->job;
    const PlayerAvatarManager* avatars = PlayerAvatarManager::Instance();
    if (GameActor* avatar = avatars ? avatars->GetFirstUnlockedPlayerAvatarGameActor() : nullptr) {
        // Activities go before actions, because an earlier hand-over looks for its unopened box in
        // the queue that the next call empties.
        avatar->RemoveAllActivities();
        avatar->RemoveAllActions(true);
        avatar->QueueActivity(Make<CompleteJobActivityDescription>(job));
    } else {
        job.PayOutAtOnce(Menus::IngameUIPanelForeground());
    }
    // Does not wait for the scene.
    OnGameActionCompleted();
}
