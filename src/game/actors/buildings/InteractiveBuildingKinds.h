#pragma once

#include "engine/scene/SceneObject.h"
#include "game/actors/buildings/InteractiveBuilding.h"
#include "game/actors/buildings/InteractiveBuildingComponent.h"

/// Furniture: a tap sends the player's avatar to do something tagged Basic there.
class BasicInteractiveBuilding : public InteractiveBuilding {
public:
    bool ProcessClick() override;
    void RefreshActiveState(GameActor* actor) override;
    void OnStarted() override;

private:
    void ShowInUse(bool inUse);
};

class CouchBuilding : public InteractiveBuilding {};

/// A food building, at which actors work while something is cooking.
class InteractiveWorkbenchBuilding : public InteractiveBuilding {
public:
    bool IsActive() const override;
    bool ProcessClick() override;
};

/// The item component of a kind that differs only in its behaviour.
template <class Behaviour>
class InteractiveBuildingComponentFor : public InteractiveBuildingComponent {
public:
    using InteractiveBuildingComponent::InteractiveBuildingComponent;

    Component* CreateGameObjectComponent(SceneObject* object) override { return Adopt(object->Add<Behaviour>()); }
};

template <class Kind>
class InteractiveBuildingDescriptionFor : public InteractiveBuildingDescription {
public:
    Ptr<Item::ItemComponent> CreateComponent() override { return Make<Kind>(this); }
};

using BasicInteractiveBuildingComponent = InteractiveBuildingComponentFor<BasicInteractiveBuilding>;
using BasicInteractiveBuildingDescription = InteractiveBuildingDescriptionFor<BasicInteractiveBuildingComponent>;
using CouchBuildingComponent = InteractiveBuildingComponentFor<CouchBuilding>;
using CouchBuildingDescription = InteractiveBuildingDescriptionFor<CouchBuildingComponent>;
using InteractiveWorkbenchBuildingComponent = InteractiveBuildingComponentFor<InteractiveWorkbenchBuilding>;
using InteractiveWorkbenchBuildingDescription =
    InteractiveBuildingDescriptionFor<InteractiveWorkbenchBuildingComponent>;
