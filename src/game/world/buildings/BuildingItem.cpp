/*
 * Keeps a player's building together with its placements, and turns it into a scene object. The
 * three creating methods build on one another: the first makes the container, the look and the
 * behaviours, the second gives it a layout and reports it to the manager, and the third puts it on
 * the map. Placements are looked up by layout id in one list, which the node record saves and
 * restores.
 */
#include "game/world/buildings/BuildingItem.h"

#include <algorithm>

#include "engine/templates/Template.h"
#include "game/items/ItemIconInterface.h"
#include "game/server/records/WorldNodes.h"
#include "game/server/saves/SerializerUtils.h"
#include "game/world/buildings/BuildingLookInterface.h"
#include "game/world/buildings/BuildingManager.h"

namespace Item {

namespace {

constexpr std::string_view kContainerTemplate = "Buildings/BuildingContainer";

}  // namespace

BuildingItem::BuildingItem(BuildingItemDescription* description) : BaseItem(description) {}

BuildingItemDescription* BuildingItem::GetBuildingItemDescription() const {
    // The constructor accepts only a BuildingItemDescription, which is what the unchecked cast
    // relies on.
    return static_cast<BuildingItemDescription*>(description.Get());
}

BuildingItemLayout* BuildingItem::GetLayout(int layoutId) const {
    // The first match wins. Reading a record does not merge entries, so of two with the same id
    // only the earlier one is found, changed or removed.
    const auto found = std::ranges::find(layouts, layoutId, &BuildingItemLayout::layoutId);
    return found == layouts.end() ? nullptr : found->Get();
}

// An existing placement is changed in place, so pointers to it stay good and its isUnconfirmed
// flag keeps its value. A new one joins the end of the list.
void BuildingItem::SetLayout(int layoutId, GridPosition gridPosition, BuildingFacing facing) {
    BuildingItemLayout* layout = GetLayout(layoutId);
    if (!layout) {
        layout = layouts.emplace_back(Make<BuildingItemLayout>());
        layout->layoutId = layoutId;
    }
    layout->gridPosition = gridPosition;
    layout->facing = facing;
}

void BuildingItem::SetDefaultLayout(GridPosition gridPosition, BuildingFacing facing) {
    SetLayout(kDefaultLayoutId, gridPosition, facing);
}

bool BuildingItem::RemoveLayout(int layoutId) {
    const auto found = std::ranges::find(layouts, layoutId, &BuildingItemLayout::layoutId);
    if (found == layouts.end()) {
        return false;
    }
    layouts.erase(found);
    return true;
}

bool BuildingItem::IsVisibleInLayout(int layoutSlotId) const {
    return GetBuildingItemDescription()->IsDefaultBuilding() || GetLayout(layoutSlotId);
}

PlacedBuilding BuildingItem::GetPlacedBuilding(int layoutId) const {
    const Ptr<BuildingItemLayout> layout = GetLayout(layoutId);
    return {.uid = Uid(),
            .itemId = description->id,
            .x = layout->gridPosition.x,
            .y = layout->gridPosition.y,
            .facing = static_cast<int>(layout->facing)};
}

const std::string& BuildingItem::GetBuildingPrefabName() const {
    return GetBuildingItemDescription()->prefab;
}

// Goes through all the components, as a later choice replaces an earlier one. With choices "A",
// none and "B", the result is "B"; with "A" and none, it stays "A".
std::string BuildingItem::ChooseLook() const {
    std::string look;
    for (ItemComponent* component : Components()) {
        const auto* chooser = As<BuildingLookInterface>(component);
        if (std::string chosen = chooser ? chooser->ChooseLook() : ""; !chosen.empty()) {
            look = std::move(chosen);
        }
    }
    return look;
}

bool BuildingItem::IsIconNameCorrect(std::string_view iconName) const {
    return iconName == GetBuildingPrefabName();
}

// Unlike ChooseLook, this stops at the first component that makes an icon, since going on would
// create further objects under the parent. The description's icon is the fallback.
SceneObject* BuildingItem::CreateIcon(SceneObject* parent) {
    for (ItemComponent* component : Components()) {
        auto* maker = As<ItemIconInterface>(component);
        if (SceneObject* icon = maker ? maker->CreateIcon(parent) : nullptr) {
            return icon;
        }
    }
    return description->CreateIcon(parent);
}

Building* BuildingItem::CreateBuilding(SceneObject* parent) {
    SceneObject* container = Instantiate(kContainerTemplate, parent);
    container->SetName(description->Name());
    // Written into the item's default layout before anything is placed, so a pinned cell replaces
    // the one that the record gave. Other layouts are untouched.
    if (const auto* pinned = description->GetItemComponentDescription<OverridePositionDescription>()) {
        SetDefaultLayout({pinned->x, pinned->y}, pinned->facing);
    }
    Building* building = container->GetOrAdd<Building>();
    // Must be set before the behaviours are created below, as they reach the item through the
    // building.
    building->baseItem = this;
    // The look that the state asks for, rather than the item's own and then that one: a start builds each look once.
    // A building that is only shown keeps its own, as its behaviours change nothing.
    const std::string chosen = loadOnStart ? ChooseLook() : "";
    building->SetBuildingPrefab(chosen.empty() ? GetBuildingPrefabName() : chosen);
    CreateGameObjectComponents(container);
    return building;
}

Building* BuildingItem::CreateBuilding(int layoutId) {
    Building* building = CreateBuilding(nullptr);
    // The layout is set before the manager hears of the building, so that whoever the manager
    // tells finds it already placed.
    building->SetLayout(layoutId);
    if (BuildingManager* manager = BuildingManager::Instance()) {
        manager->OnBuildingCreated(building);
    }
    return building;
}

Building* BuildingItem::CreateBuildingOnMap(bool updatePathFinding, int layoutId) {
    Building* building = CreateBuilding(layoutId);
    building->AddToMap(updatePathFinding);
    return building;
}

void BuildingItem::WriteSaveDataImpl(BinaryWriter& writer) {
    // The binary form carries a header and no placements; those travel in the node record. The
    // reader below has to consume exactly what is written here.
    SerializerUtils::WriteDummySerializerHeader(writer);
}

void BuildingItem::ReadSaveDataImpl(BinaryReader& reader) {
    SerializerUtils::ReadDummySerializerHeader(reader);
}

Ptr<ItemNode> BuildingItem::WriteSaveDataImpl() {
    const auto record = Make<BuildingItemNode>();
    record->layouts = {};
    for (const BuildingItemLayout* layout : layouts) {
        // A placement still being tried out must not reach the record, or reading it back would
        // make it look confirmed.
        if (!layout->isUnconfirmed) {
            record->layouts.push_back(layout->WriteSaveData());
        }
    }
    return record;
}

void BuildingItem::ReadSaveDataImpl(const ItemNode& record) {
    // Cleared before the type check, so a record of another kind leaves the item with no
    // placements rather than with its old ones.
    layouts.clear();
    const auto* building = As<BuildingItemNode>(&record);
    if (!building) {
        return;
    }
    for (const BuildingItemLayoutNode* placement : building->layouts) {
        // Null entries in the record are skipped.
        if (placement) {
            layouts.emplace_back(Make<BuildingItemLayout>())->ReadSaveData(*placement);
        }
    }
}

}  // namespace Item
