#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/items/BaseItem.h"
#include "game/server/journal/PlacedBuilding.h"
#include "game/world/buildings/BuildingItemDescription.h"
#include "game/world/buildings/BuildingItemLayout.h"

class Building;

namespace Item {

/// A building or decoration that a player owns, with its place in each layout that shows it.
class BuildingItem : public BaseItem {
public:
    static constexpr int kDefaultLayoutId = 1;

    explicit BuildingItem(BuildingItemDescription* description);

    BuildingItemDescription* GetBuildingItemDescription() const;

    const std::vector<Ptr<BuildingItemLayout>>& Layouts() const { return layouts; }
    /// Null when the building is not placed in that layout.
    BuildingItemLayout* GetLayout(int layoutId) const;
    BuildingItemLayout* GetDefaultLayout() const { return GetLayout(kDefaultLayoutId); }
    void SetLayout(int layoutId, GridPosition gridPosition, BuildingFacing facing);
    void SetDefaultLayout(GridPosition gridPosition, BuildingFacing facing);
    bool RemoveLayout(int layoutId);
    /// A default building is visible in every layout.
    bool IsVisibleInLayout(int layoutSlotId) const;
    /// The building as the journal names it. Throws when it is not placed in that layout.
    PlacedBuilding GetPlacedBuilding(int layoutId) const;

    const std::string& GetBuildingPrefabName() const;
    /// What the components choose for the state that the item is in (BuildingLookInterface); empty when none does.
    std::string ChooseLook() const;
    bool IsIconNameCorrect(std::string_view iconName) const;
    SceneObject* CreateIcon(SceneObject* parent) override;

    /// With its look and its behaviours, but no place, and unknown to the BuildingManager.
    Building* CreateBuilding(SceneObject* parent);
    /// Standing where the layout says and known to the manager, but not yet on the grid.
    Building* CreateBuilding(int layoutId);
    Building* CreateBuildingOnMap(bool updatePathFinding, int layoutId);

    /// False for a building that is only shown: its behaviours then start no timers and listen to nothing.
    bool loadOnStart = true;

protected:
    void WriteSaveDataImpl(BinaryWriter& writer) override;
    void ReadSaveDataImpl(BinaryReader& reader) override;
    Ptr<ItemNode> WriteSaveDataImpl() override;
    void ReadSaveDataImpl(const ItemNode& record) override;

private:
    std::vector<Ptr<BuildingItemLayout>> layouts;
};

}  // namespace Item
