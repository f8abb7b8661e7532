#pragma once

#include <vector>

#include "engine/base/DateTime.h"
#include "engine/tasks/Task.h"
#include "game/items/ItemComponentDescription.h"
#include "game/world/buildings/BuildingComponentBehaviour.h"
#include "game/world/buildings/BuildingItemComponent.h"

class LootReward;

namespace Item {
class IngredientStorage;
}

/// <ingredientStorageBuilding>: the building stands for one of the player's storages.
class IngredientStorageBuildingDescription : public ItemComponentDescription {
public:
    void DeclareFields(XmlFields& fields) override;
    Ptr<Item::ItemComponent> CreateComponent() override;

    int ingredientStorageId = 0;
};

/// Ties a building to its owner's storage, which keeps all the state.
class IngredientStorageBuildingComponent : public Item::BuildingItemComponent {
public:
    explicit IngredientStorageBuildingComponent(IngredientStorageBuildingDescription* description);

    /// Null while the building has no owner.
    Item::IngredientStorage* GetIngredientStorage();
    Component* CreateGameObjectComponent(SceneObject* object) override;

    const int ingredientStorageId;

private:
    Ptr<Item::IngredientStorage> ingredientStorage;
};

/// Gives a building the look of its storage's level.
class IngredientStorageBuilding : public BuildingComponentBehaviour {
public:
    int IngredientStorageId() const { return ingredientStorageBuildingComponent->ingredientStorageId; }
    Item::IngredientStorage* GetIngredientStorage() const;
    void RefreshBuildingPrefab();

    Ptr<IngredientStorageBuildingComponent> ingredientStorageBuildingComponent;
};

/// On a visited world it takes no taps.
class IngredientStorageBuildingVisit : public IngredientStorageBuilding {
public:
    void OnStarted() override { RefreshBuildingPrefab(); }
};

/// The player's own, which opens its storage on a tap and shows off an upgrade.
class IngredientStorageBuildingLocal : public IngredientStorageBuilding {
public:
    static constexpr const char* UPGRADE_EFFECT = "Effects/EffectReveal";
    static constexpr float UPGRADE_CAMERA_FOCUS_SPEED = 20;
    static constexpr float UPGRADE_CAMERA_FOCUS_MAX_TIME = 1.5f;
    static constexpr float UPGRADE_CAMERA_ZOOM_DISTANCE = 50;

    /// Null when the world has no building of that storage.
    static IngredientStorageBuildingLocal* FindIngredientStorageBuilding(const Item::IngredientStorage* storage);

    /// Upgrades the storage, and shows the rewards itself.
    bool TryUpgrade(DateTime now, std::vector<Ptr<LootReward>>& rewards);

    void OnStarted() override;
    bool ProcessClick() override;

private:
    Task PlayUpgradeAnimation();

    /// They outlast a scene that the next upgrade cuts short.
    std::vector<Ptr<LootReward>> rewardsToShow;
};
