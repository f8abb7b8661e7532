#pragma once

#include <string>
#include <vector>

#include "game/world/buildings/BuildingComponentBehaviour.h"
#include "game/world/buildings/BuildingItemComponent.h"

class PlacedBuildingDescription;

namespace Item {
class BuildableBuildingComponent;
}

namespace Requirements {
class RequirementGroup;
}

/// <foodClubBuilding>: the club hut of a town, and the buildings that stand around it once it is built.
class FoodClubBuildingDescription : public ItemComponentDescription {
public:
    void DeclareFields(XmlFields& fields) override;
    Ptr<Item::ItemComponent> CreateComponent() override;

    int tutorialScriptId = 0;
    int previewScriptId = 0;
    int guildEventStartScriptId = 0;
    std::string unbuiltPrefab;
    std::string buildingPrefab;
    /// Null when the hut may always be built.
    Ptr<Requirements::RequirementGroup> buildingRequirements;
    std::vector<Ptr<PlacedBuildingDescription>> defaultBuildings;
};

namespace Item {

class FoodClubBuildingComponent : public BuildingItemComponent {
public:
    explicit FoodClubBuildingComponent(FoodClubBuildingDescription* description) : BuildingItemComponent(description) {}

    FoodClubBuildingDescription* foodClubBuildingDescription() const;
    Component* CreateGameObjectComponent(SceneObject* object) override;
};

}  // namespace Item

/// The hut in a town. Once it is built and unpacked, its own buildings stand around it.
class FoodClubBuilding : public BuildingComponentBehaviour {
public:
    FoodClubBuildingDescription* foodClubBuildingDescription() const;
    /// The hut has been built and opened.
    bool IsUnpacked() const;

    void OnStarted() override;

    Ptr<Item::FoodClubBuildingComponent> foodClubBuildingComponent;

protected:
    void CreateDefaultBuildings();

private:
    bool hasDefaultBuildings = false;
};

/// The hut of the player's own town.
class FoodClubBuildingLocal : public FoodClubBuilding {
public:
    /// Null while the town has none.
    static FoodClubBuildingLocal* instance();

    void OnStarted() override;
    void OnDestroyed() override;

private:
    void OnUnpacked(Item::BuildableBuildingComponent* construction);

    Ref<Item::BuildableBuildingComponent> buildableBuilding;
};

/// The hut of a visited town.
class FoodClubBuildingVisit : public FoodClubBuilding {};
