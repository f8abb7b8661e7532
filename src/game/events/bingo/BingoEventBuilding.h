#pragma once

#include "game/world/buildings/BuildingComponentBehaviour.h"
#include "game/world/buildings/BuildingItemComponent.h"

/// <bingoEventBuilding>: marks the building that stands in the town while a bingo event is near or running.
class BingoEventBuildingDescription : public ItemComponentDescription {
public:
    Ptr<Item::ItemComponent> CreateComponent() override;
};

namespace Item {

class BingoEventBuildingComponent : public BuildingItemComponent {
public:
    explicit BingoEventBuildingComponent(BingoEventBuildingDescription* description)
        : BuildingItemComponent(description) {}

    /// Nothing on a friend's world.
    Component* CreateGameObjectComponent(SceneObject* object) override;
};

}  // namespace Item

/// The bingo building's two looks, "coming soon" before the event and "active" during it; a tap opens the bingo menu.
class BingoEventBuilding : public BuildingComponentBehaviour {
public:
    static constexpr const char* EVENT_COMING_SOON_GAME_OBJECT = "event_comingsoon";
    static constexpr const char* EVENT_ACTIVE_GAME_OBJECT = "event_active";

    void OnStarted() override;
    bool ProcessClick() override;
    void RefreshBuilding();

    Ref<Item::BingoEventBuildingComponent> bingoEventBuildingComponent;
};
