/*
 * Keeps the chat button hidden until the player's own food club building is unpacked, and opens
 * the chat menu on a click. Creation decides once: it either shows the button right away or leaves
 * a subscription that shows it later, with a bounce.
 */
#include "game/social/chat/ChatButton.h"

#include "engine/templates/Fields.h"
#include "game/foundation/shell/MainController.h"
#include "game/foundation/utils/SceneObjectUtils.h"
#include "game/guilds/buildings/FoodClubBuilding.h"
#include "game/items/LocalPlayer.h"
#include "game/social/chat/menus/ChatMenu.h"
#include "game/world/buildings/buildable/BuildableBuildingComponent.h"

void ChatButton::DeclareFields(Fields& fields) {
    SingletonBehaviour::DeclareFields(fields);
    fields.Operation("OnClick", &ChatButton::OnClick);
}

void ChatButton::OnCreated() {
    RegisterInstance();
    SetActive(false);
    const LocalPlayer* player = MainController::GetLocalPlayer();
    if (!player || MainController::IsVisitingFriend()) {
        return;
    }
    // The first item with the club component decides alone, because the return below ends the
    // search. When none is owned, the button stays hidden.
    for (Item::BaseItem* item : player->GetOwnedItems()) {
        if (!item->FindComponent<Item::FoodClubBuildingComponent>()) {
            continue;
        }
        auto* construction = item->FindComponent<Item::BuildableBuildingComponent>();
        // A building without a construction component counts as unpacked, since it has no event to
        // wait for.
        if (!construction || construction->IsBuildingUnpacked()) {
            SetActive(true);
        } else {
            construction->BuildingUnpackedEvent.Subscribe(this, &ChatButton::OnUnpacked);
        }
        return;
    }
}

void ChatButton::OnDestroyed() {
    RemoveInstance();
}

void ChatButton::OnUnpacked() {
    SetActive(true);
    Utils::SceneObjectUtils::Bounce(Object());
}

void ChatButton::OnClick() {
    Menus::chatMenu->Show();
}
