#pragma once

#include <string_view>

#include "engine/base/Event.h"
#include "game/world/buildings/BuildingFacing.h"
#include "game/world/editing/EditingFrame.h"
#include "game/world/ground/EditGameMode.h"

class Building;

namespace Item {
class BuildingItem;
}

/// Lets the player find a spot for a building whose upgrade changes its size. The building that floats is a stand-in:
/// it is destroyed when the mode ends, and whoever hears the event makes the real one.
class ReplaceBuildingMode : public EditGameMode, public IEditingMode {
public:
    static constexpr std::string_view HUD_GROUP_NAME = "ReplaceBuildingMode";

    /// `building` is not on the map. `replacedItem` has no building any more, and gets it back if the mode ends without
    /// a confirmation.
    void StartEditBuilding(Building* building, Item::BuildingItem* replacedItem);
    /// Reports the cell, whether it fits or not.
    bool TryPlaceEditBuilding() override;

    void DeclareFields(Fields& fields) override;
    void OnCreated() override;
    void OnStarted() override;
    void OnExitMode() override;

    Event<ReplaceBuildingMode*, GridPosition, BuildingFacing> ReplaceBuildingFinishedEvent;

private:
    void OnPress(bool down);

    EditingFrame frame;
    Ref<SceneObject> instruction;
    Ptr<Item::BuildingItem> itemToRestore;
};
