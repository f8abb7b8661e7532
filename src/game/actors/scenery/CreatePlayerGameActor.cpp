/*
 * Creates a puppet under this object at the start, gives it the outfit and body size of the local
 * player's avatar, and plays an animation on it. Without a player or an avatar item the puppet
 * still appears, as its template has it.
 */
#include "game/actors/scenery/CreatePlayerGameActor.h"

#include "engine/templates/Fields.h"
#include "game/actors/GameActorItem.h"
#include "game/actors/animation/AnimatorUtils.h"
#include "game/avatars/BodyParts.h"
#include "game/avatars/PuppetUtils.h"
#include "game/foundation/shell/MainController.h"
#include "game/items/LocalPlayer.h"

void CreatePlayerGameActor::DeclareFields(Fields& fields) {
    fields.Add("animationTrigger", animationTrigger);
    fields.Add("avatarPrefab", avatarPrefab);
    fields.Add("displayOutfit", displayOutfit);
}

void CreatePlayerGameActor::OnStarted() {
    SceneObject* puppet = PuppetUtils::Create(avatarPrefab, Object());
    if (!puppet) {
        return;
    }
    LocalPlayer* player = MainController::GetLocalPlayer();
    if (const Item::GameActorItem* avatar = player ? player->GetGameActorItem() : nullptr) {
        PuppetUtils::ApplyAvatarItems(puppet->GetInChildren<BodyParts>(),
                                      avatar->GetAvatarItemDescriptions(displayOutfit));
        PuppetUtils::SetBodySize(puppet, avatar->bodySize);
    }
    // Comes after the outfit, so that objects the outfit has added under the puppet by then take
    // the layer too.
    puppet->SetLayerOfTree(Object()->Layer());
    AnimatorUtils::PlayAnimation(puppet->GetInChildren<StateAnimator>(), animationTrigger);
}
