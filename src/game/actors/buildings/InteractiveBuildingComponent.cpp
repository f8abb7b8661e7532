/*
 * Connects the item side of a building with its scene side: the description creates the component,
 * which adds the behaviour to the scene object and hands it to Adopt.
 */
#include "game/actors/buildings/InteractiveBuildingComponent.h"

#include "engine/scene/SceneObject.h"
#include "game/actors/buildings/InteractiveBuilding.h"

Ptr<Item::ItemComponent> InteractiveBuildingDescription::CreateComponent() {
    return Make<InteractiveBuildingComponent>(this);
}

InteractiveBuildingDescription* InteractiveBuildingComponent::GetInteractiveBuildingDescription() const {
    return As<InteractiveBuildingDescription>(description);
}

Component* InteractiveBuildingComponent::CreateGameObjectComponent(SceneObject* object) {
    return Adopt(object->Add<InteractiveBuilding>());
}

Component* InteractiveBuildingComponent::Adopt(InteractiveBuilding* behaviour) {
    // Until this is set, the behaviour's GetInteractiveBuildingDescription returns null.
    behaviour->itemComponent = this;
    return behaviour;
}
