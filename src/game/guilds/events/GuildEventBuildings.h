#pragma once

#include "game/world/buildings/BuildingComponentBehaviour.h"
#include "game/world/buildings/BuildingItemComponent.h"

/// <guildEventBuilding>: a building that a club event brings along.
class GuildEventBuildingDescription : public ItemComponentDescription {
public:
    Ptr<Item::ItemComponent> CreateComponent() override;
};

/// <guildEventOrderBuilding>: the club event's order board.
class GuildEventOrderBuildingDescription : public ItemComponentDescription {
public:
    Ptr<Item::ItemComponent> CreateComponent() override;
};

/// <guildIngredientStorageBuilding>: the storage of the club event's ingredients.
class GuildIngredientStorageBuildingDescription : public ItemComponentDescription {
public:
    Ptr<Item::ItemComponent> CreateComponent() override;
};

namespace Item {

/// Nothing on a friend's world.
class GuildEventBuildingComponent : public BuildingItemComponent {
public:
    explicit GuildEventBuildingComponent(GuildEventBuildingDescription* description)
        : BuildingItemComponent(description) {}

    Component* CreateGameObjectComponent(SceneObject* object) override;
};

/// Nothing on a friend's world.
class GuildEventOrderBuildingComponent : public BuildingItemComponent {
public:
    explicit GuildEventOrderBuildingComponent(GuildEventOrderBuildingDescription* description)
        : BuildingItemComponent(description) {}

    Component* CreateGameObjectComponent(SceneObject* object) override;
};

/// Nothing on a friend's world.
class GuildIngredientStorageBuildingComponent : public BuildingItemComponent {
public:
    explicit GuildIngredientStorageBuildingComponent(GuildIngredientStorageBuildingDescription* description)
        : BuildingItemComponent(description) {}

    Component* CreateGameObjectComponent(SceneObject* object) override;
};

}  // namespace Item

/// Before the event has started, a tap starts its start script.
class GuildEventBuilding : public BuildingComponentBehaviour {
public:
    bool ProcessClick() override;

    Ref<Item::GuildEventBuildingComponent> guildEventBuildingComponent;
};

/// Starts the event before its start, and opens the board while it runs; after its end it leaves the tap to the end
/// script.
class GuildEventOrderBuilding : public BuildingComponentBehaviour {
public:
    bool ProcessClick() override;

    Ref<Item::GuildEventOrderBuildingComponent> guildEventOrderBuildingComponent;
};

/// Tells what the club event's storage is for; the ordinary storage's own tap is switched off.
class GuildIngredientStorageBuilding : public BuildingComponentBehaviour {
public:
    void OnStarted() override;
    bool ProcessClick() override;

    Ref<Item::GuildIngredientStorageBuildingComponent> guildIngredientStorageBuildingComponent;
};
