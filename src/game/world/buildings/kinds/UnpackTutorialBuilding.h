/*
 * Declares the three parts behind the camera move to a building awaiting unpacking: the
 * description read from XML, the item component it creates, and the scene behaviour that component
 * adds.
 */
#pragma once

#include "game/world/buildings/BuildingComponentBehaviour.h"
#include "game/world/buildings/BuildingItemComponent.h"

class MoveCameraGameActionDescription;

/// <unpackTutorialBuilding>
class UnpackTutorialBuildingDescription : public ItemComponentDescription {
public:
    void DeclareFields(XmlFields& fields) override;
    Ptr<Item::ItemComponent> CreateComponent() override;

    /// May be null.
    Ptr<MoveCameraGameActionDescription> moveCameraGameActionDescription;
};

namespace Item {

class UnpackTutorialBuildingComponent : public BuildingItemComponent {
public:
    explicit UnpackTutorialBuildingComponent(UnpackTutorialBuildingDescription* description)
        : BuildingItemComponent(description) {}

    // Returns null when the item is not on its owner's own world, so callers must accept a
    // building without this behaviour.
    Component* CreateGameObjectComponent(SceneObject* object) override;
};

}  // namespace Item

/// Draws the camera to a building that the player finds built but still wrapped.
class UnpackTutorialBuilding : public BuildingComponentBehaviour {
public:
    UnpackTutorialBuildingDescription* GetUnpackTutorialBuildingDescription() const;

    void OnStarted() override;

    // Assigned right after the behaviour is added. It must be set before OnStarted runs, which
    // reads the description through it.
    Ptr<Item::UnpackTutorialBuildingComponent> unpackTutorialBuildingComponent;
};
