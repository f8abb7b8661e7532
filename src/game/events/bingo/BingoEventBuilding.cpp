/*
 * Attaches the bingo building's behaviour to its scene object in the player's own world, switches
 * between the building's two child objects by whether a bingo event is active, and opens the bingo
 * menu on a tap.
 */
#include "game/events/bingo/BingoEventBuilding.h"

#include "engine/scene/SceneObject.h"
#include "game/events/bingo/BingoEventManager.h"
#include "game/events/bingo/menus/BingoEventMenu.h"
#include "game/foundation/utils/SceneObjectUtils.h"

Ptr<Item::ItemComponent> BingoEventBuildingDescription::CreateComponent() {
    return Make<Item::BingoEventBuildingComponent>(this);
}

namespace Item {

Component* BingoEventBuildingComponent::CreateGameObjectComponent(SceneObject* object) {
    if (!IsOnOwnWorld()) {
        return nullptr;
    }
    auto* behaviour = object->Add<BingoEventBuilding>();
    behaviour->bingoEventBuildingComponent = this;
    return behaviour;
}

}  // namespace Item

void BingoEventBuilding::OnStarted() {
    BuildingComponentBehaviour::OnStarted();
    RefreshBuilding();
}

void BingoEventBuilding::RefreshBuilding() {
    StopAllTasks();
    const BingoEventManager* manager = BingoEventManager::Instance();
    // With no manager the building counts as having no active event and shows its coming-soon
    // child. The two children are looked up separately, so a building that lacks one still gets
    // the other switched.
    const bool isActive = manager && manager->GetActiveBingoEventDescription();
    if (SceneObject* comingSoon = Utils::SceneObjectUtils::FindChildWithName(Object(), EVENT_COMING_SOON_GAME_OBJECT)) {
        comingSoon->SetActive(!isActive);
    }
    if (SceneObject* active = Utils::SceneObjectUtils::FindChildWithName(Object(), EVENT_ACTIVE_GAME_OBJECT)) {
        active->SetActive(isActive);
    }
}

bool BingoEventBuilding::ProcessClick() {
    BingoEventMenu::Create();
    return true;
}
