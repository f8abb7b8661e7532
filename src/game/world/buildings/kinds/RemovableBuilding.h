#pragma once

#include <string>
#include <vector>

#include "engine/base/Event.h"
#include "game/world/buildings/BuildingComponentBehaviour.h"
#include "game/world/buildings/BuildingItemComponent.h"

class CostGroupDescription;
class Lootable;
class LootReward;

/// <removableBuilding>: debris, which the player pays to clear away.
class RemovableBuildingDescription : public ItemComponentDescription {
public:
    void DeclareFields(XmlFields& fields) override;
    Ptr<Item::ItemComponent> CreateComponent() override;

    std::string removeEffectPrefab;
    /// Either may be null.
    Ptr<CostGroupDescription> removeCost;
    Ptr<Lootable> removeLootable;
};

namespace Item {

class RemovableBuildingComponent : public BuildingItemComponent {
public:
    explicit RemovableBuildingComponent(RemovableBuildingDescription* description)
        : BuildingItemComponent(description) {}

    RemovableBuildingDescription* GetRemovableBuildingDescription() const;
    /// Pays, grants the loot as pending, journals, and takes the item from its owner.
    bool TryRemove(std::vector<Ptr<LootReward>>& rewards);

    Component* CreateGameObjectComponent(SceneObject* object) override;

    Event<> RemovedEvent;
};

}  // namespace Item

/// The player's own debris: a tap offers to clear it.
class RemovableBuilding : public BuildingComponentBehaviour {
public:
    RemovableBuildingDescription* GetRemovableBuildingDescription() const;

    bool ProcessClick() override;
    bool TryRemove();

    Ptr<Item::RemovableBuildingComponent> removableBuildingComponent;

private:
    Task ShowEffectsAndRemove();

    bool isVanishing = false;
};
