/*
 * Moves the camera to an uncompleted building on the player's own world when it is ready to be
 * unpacked. The description supplies the camera action, the component adds the behaviour and hands
 * itself over, and OnStarted queues the action.
 */
#include "game/world/buildings/kinds/UnpackTutorialBuilding.h"

#include "game/foundation/time/DateTimeManager.h"
#include "game/gamedata/descriptions/XmlFields.h"
#include "game/items/BaseItem.h"
#include "game/quests/actions/GameActionQueue.h"
#include "game/quests/actions/MoveCameraGameAction.h"
#include "game/world/buildings/Building.h"
#include "game/world/buildings/buildable/BuildableBuildingComponent.h"

void UnpackTutorialBuildingDescription::DeclareFields(XmlFields& fields) {
    ItemComponentDescription::DeclareFields(fields);
    fields.Child("moveCamera", moveCameraGameActionDescription);
}

Ptr<Item::ItemComponent> UnpackTutorialBuildingDescription::CreateComponent() {
    return Make<Item::UnpackTutorialBuildingComponent>(this);
}

Component* Item::UnpackTutorialBuildingComponent::CreateGameObjectComponent(SceneObject* object) {
    // On a world that is not the player's own no behaviour is added, so a visit queues no camera
    // move.
    if (!IsOnOwnWorld()) {
        return nullptr;
    }
    auto* behaviour = object->Add<UnpackTutorialBuilding>();
    behaviour->unpackTutorialBuildingComponent = this;
    return behaviour;
}

UnpackTutorialBuildingDescription* UnpackTutorialBuilding::GetUnpackTutorialBuildingDescription() const {
    return As<UnpackTutorialBuildingDescription>(unpackTutorialBuildingComponent->description);
}

void UnpackTutorialBuilding::OnStarted() {
    const Building* building = GetBuilding();
    if (building->IsBuildingCompleted()) {
        return;
    }
    const auto& cameraMove = GetUnpackTutorialBuildingDescription()->moveCameraGameActionDescription;
    const auto* construction = building->baseItem->FindComponent<Item::BuildableBuildingComponent>();
    // CanBeUnpacked is asked once here, with the current time. A building that becomes ready after
    // OnStarted is not picked up by this code until it starts again.
    if (cameraMove && construction->CanBeUnpacked(NowUtc())) {
        GameActionQueue::Instance()->QueueAction(cameraMove);
    }
}
