/*
 * Plays a looping intro animation on a hut that is not completed yet, as long as its requirements
 * are met and its works can start. The component adds the behaviour for a local owner only, and
 * the conditions are checked in OnStarted.
 */
#include "game/world/buildings/kinds/FishermansHutBuilding.h"

#include "engine/scene/SceneObject.h"
#include "game/items/LocalPlayer.h"
#include "game/world/buildings/Building.h"
#include "game/world/buildings/buildable/BuildableBuildingComponent.h"

namespace {

constexpr std::string_view kIntroLoop = "FishermanIntroLoop";

}  // namespace

Ptr<Item::ItemComponent> FishermansHutBuildingDescription::CreateComponent() {
    return Make<Item::FishermansHutBuildingComponent>(this);
}

Component* Item::FishermansHutBuildingComponent::CreateGameObjectComponent(SceneObject* object) {
    // With no owner, or one who is not local, the building gets no behaviour and so no loop.
    return Owner() && Owner()->IsLocal() ? object->Add<FishermansHutBuilding>() : nullptr;
}

void FishermansHutBuilding::OnStarted() {
    Building* building = GetBuilding();
    if (building->IsBuildingCompleted()) {
        return;
    }
    const auto* construction = building->baseItem->FindComponent<Item::BuildableBuildingComponent>();
    if (GetBuildableDescription()->AreRequirementsSatisfied() && construction->CanStartBuilding()) {
        building->PlayContentAnimation(kIntroLoop);
    }
}
