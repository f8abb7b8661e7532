#pragma once

#include <optional>
#include <string_view>

#include "engine/base/Event.h"
#include "game/world/buildings/BuildingFacing.h"
#include "game/world/editing/EditingFrame.h"
#include "game/world/ground/EditGameMode.h"

class Building;
class BuildingItemDescription;
class PetHouseBuildingComponent;

namespace Item {
class BuildingItem;
}

/// The mode in which the player buys, moves, stashes and sells buildings, one at a time, in the displayed layout.
/// Nothing is journalled until an edit ends.
class EditingMode : public EditGameMode, public IEditingMode {
public:
    static constexpr std::string_view HUD_GROUP = "EditMode";

    // Each of these cancels the edit before it.

    /// Takes an owned building that the layout lacks, else one from the stash, else a new one that is still to be paid.
    void StartEditBuilding(BuildingItemDescription* description, GridPosition gridPosition, BuildingFacing facing);
    void StartEditBuilding(Item::BuildingItem* item, GridPosition gridPosition, BuildingFacing facing, bool fromStash);
    void StartEditBuilding(Building* building, bool isNewBuilding, bool fromStash);

    /// In between, the building follows the pointer and the camera stands still.
    void StartDraggingEditBuilding();
    void StopDraggingEditBuilding();

    /// Asks neither whether it fits nor for a confirmation. False when the player cannot pay.
    bool TryPlaceEditBuilding() override;
    /// A new building vanishes. A moved one stays where it floats if it fits there, and else goes back.
    void CancelEditBuilding();
    void OnBuildingEditCancelButtonClick();

    bool ShouldPurchaseEditBuilding() const;
    bool CanSellOrStashEditBuilding() const;
    void StartSellOrStashEditBuilding();

    /// Brings the player's land into the part of the screen that a side menu leaves free.
    void CenterCamera();
    /// Until this edit ends, the building can be put nowhere else and no other can be picked up.
    void SetTargetPlacement(GridPosition gridPosition, int sizeX, int sizeY);

    /// The nearest cell within five steps where the unturned footprint fits, or else `start`. The directions are
    /// +x, +y, -x and -y, and the search begins with the one of that index.
    static GridPosition FindPlaceableGridPositionForBuilding(const BuildingItemDescription& description,
                                                             GridPosition start, int searchStartIndex);

    void DeclareFields(Fields& fields) override;
    void OnCreated() override;
    void OnStarted() override;
    void OnExitMode() override;

    /// Only for a building that stood in the layout already.
    Event<Building*> BuildingPickedUpEvent;
    /// True after a new building was placed, and after the cancel button. It is not raised between the copies of a
    /// continuous placement, nor by CancelEditBuilding.
    Event<bool> EditBuildingFinishedEvent;

private:
    void OnPress(bool down);
    void OnDrag();
    void OnClick();
    Building* FindOtherBuildingUnderPointer() const;
    Task CountdownToEditBuilding(Ref<Building> building);

    bool TryPurchaseItem();
    /// Asks for the coat and the price of a pet house that is being bought.
    void OfferPet(PetHouseBuildingComponent& pet);
    bool TryPlaceStashedEditBuilding();
    void PlaceMovedEditBuilding(bool continuous);
    void PlaceEditBuilding(bool continuous);
    void OnPlacedEditBuilding(bool continuous, bool isNew);
    bool IsEditing(const Item::BuildingItem* item) const;
    void OnSellItem(Item::BuildingItem* item);
    void OnStashItem(Item::BuildingItem* item);
    void RemoveEditBuilding();
    void FinishEditBuilding();
    void RemoveTargetPlacement();

    EditingFrame frame;
    Ref<SceneObject> targetPlacement;
    std::optional<GridPosition> prevPlacedBuildingPosition;
    TaskHandle holdTimer;
    bool dragged = false;
    bool isEditBuildingFromStash = false;
};
