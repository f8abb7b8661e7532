/*
 * Finds the thought slots of the player's first unlocked avatar and answers two requirements about
 * them. Missing links on the way, such as no manager, avatar or component, lead to null, and the
 * requirements then count as not satisfied.
 */
#include "game/production/thoughts/AvatarThoughts.h"

#include <algorithm>

#include "game/actors/GameActor.h"
#include "game/actors/GameActorItem.h"
#include "game/actors/player/PlayerAvatarComponent.h"
#include "game/actors/player/PlayerAvatarDescription.h"
#include "game/actors/player/PlayerAvatarManager.h"
#include "game/items/LocalPlayer.h"
#include "game/production/thoughts/ThoughtSlotsItem.h"

GameActor* AvatarThoughts::FirstAvatar() {
    const PlayerAvatarManager* avatars = PlayerAvatarManager::Instance();
    return avatars ? avatars->GetFirstUnlockedPlayerAvatarGameActor() : nullptr;
}

// The avatar's description holds only the id of its slots; the item itself is looked up with the
// owner, so both are needed.
ThoughtSlotsItem* AvatarThoughts::SlotsOf(const GameActor* avatar) {
    const auto* component = avatar ? avatar->GetGameActorItem()->FindComponent<PlayerAvatarComponent>() : nullptr;
    if (!component || !component->playerAvatarDescription || !component->Owner()) {
        return nullptr;
    }
    return As<ThoughtSlotsItem>(component->Owner()->FindItem(component->playerAvatarDescription->thoughtSlotsId));
}

namespace Requirements {

bool ThoughtSlotsEmptyRequirement::IsSatisfied(const RequirementContext* /*context*/) const {
    ThoughtSlotsItem* slots = AvatarThoughts::SlotsOf(AvatarThoughts::FirstAvatar());
    // Without slots to look at the answer is false, but an item whose slot list is empty satisfies
    // this.
    return slots && std::ranges::none_of(slots->ThoughtSlots(),
                                         [](const ThoughtSlot* slot) { return slot->IsThoughtInProduction(); });
}

bool ThoughtCollectibleRequirement::IsSatisfied(const RequirementContext* /*context*/) const {
    const PlayerAvatarManager* avatars = PlayerAvatarManager::Instance();
    return avatars && avatars->GetFirstCollectibleThoughtSlot();
}

}  // namespace Requirements
