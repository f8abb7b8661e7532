/*
 * Suggests the friend menu while the player's social workstation has nothing in its queue.
 */
#include "game/social/workstation/InviteFriendSuggestion.h"

#include "game/foundation/shell/MainController.h"
#include "game/foundation/time/DateTimeManager.h"
#include "game/items/LocalPlayer.h"
#include "game/social/friends/ToolTipOpenFriendMenu.h"
#include "game/social/workstation/SocialCollectibleManager.h"
#include "game/social/workstation/SocialWorkstationItem.h"

bool InviteFriendSuggestionDescription::IsAvailable() const {
    const SocialCollectibleManager* manager = SocialCollectibleManager::Instance();
    LocalPlayer* player = MainController::GetLocalPlayer();
    const auto* workstation = player ? player->FindItemWithType<SocialWorkstationItem>() : nullptr;
    // All conditions must hold together, and the queue is judged at the present UTC time. A
    // missing manager, player or workstation simply makes the suggestion unavailable.
    return manager && manager->IsUnlocked() && workstation && workstation->IsQueueEmpty(NowUtc());
}

Ptr<ToolTipLink> InviteFriendSuggestionDescription::CreateToolTipLink() const {
    return Make<ToolTipOpenFriendMenu>();
}
