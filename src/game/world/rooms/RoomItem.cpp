/*
 * Holds a room's placements, one per layout id, and changes them together with the journal. The
 * methods that place, move, restyle or remove a room update the placement and report the same
 * change to the ValidationManager. The ones that begin with Try return false, and report nothing,
 * when there is nothing to change or the purchase is refused. Saving and loading turn the
 * placements into records and back.
 */
#include "game/world/rooms/RoomItem.h"

#include <algorithm>

#include "engine/scene/SceneObject.h"
#include "game/analytics/ZarvoAnalyticsEvent.h"
#include "game/items/LocalPlayer.h"
#include "game/items/costs/CostGroupDescription.h"
#include "game/items/rewards/LootReward.h"
#include "game/items/rewards/Loots.h"
#include "game/quests/model/QuestTaskAction.h"
#include "game/server/journal/ValidationManager.h"
#include "game/server/records/LootNodes.h"
#include "game/server/records/WorldNodes.h"
#include "game/world/buildings/BuildingItem.h"
#include "game/world/rooms/Room.h"
#include "game/world/rooms/wallpaper/WallpaperItemDescription.h"

namespace Item {

RoomItemLayout* RoomItem::GetLayout(int layoutId) const {
    const auto found = std::ranges::find(layouts, layoutId, &RoomItemLayout::layoutId);
    return found == layouts.end() ? nullptr : found->Get();
}

RoomItemLayout& RoomItem::GetOrCreateLayout(int layoutId) {
    RoomItemLayout* layout = GetLayout(layoutId);
    if (!layout) {
        layout = layouts.emplace_back(Make<RoomItemLayout>());
        layout->layoutId = layoutId;
    }
    return *layout;
}

void RoomItem::RemoveLayout(int layoutId) {
    std::erase_if(layouts, [=](const RoomItemLayout* layout) { return layout->layoutId == layoutId; });
}

// Overwrites a placement that already exists for this layout, with its tiles and wallpapers.
RoomItemLayout& RoomItem::CreateDefaultLayout(int layoutId, const GridRect& bounds) {
    RoomItemLayout& layout = GetOrCreateLayout(layoutId);
    layout.gridPosition = bounds.Position();
    layout.size = bounds.Size();
    // The size must be set by now, as it decides the default tiles.
    layout.tileGrid.SetTileIds(GetRoomItemDescription().CreateDefaultTiles(layout.size));
    layout.wallpapers = GetRoomItemDescription().CreateDefaultWallpapers();
    // Without this the placement would be left out of the saved data.
    layout.isUnconfirmed = false;
    return layout;
}

RoomItemLayout& RoomItem::CreateDefaultLayout(int layoutId, GridPosition gridPosition) {
    return CreateDefaultLayout(layoutId, GridRect(gridPosition, GetRoomItemDescription().defaultSize));
}

Room* RoomItem::CreateRoom(int layoutId) {
    Room* room = SceneObject::Create("Room")->Add<Room>();
    room->baseItem = this;
    // Needs the item set above and an existing placement for this layout, since the room reads its
    // tiles, bounds and default tile from them.
    room->SetLayout(layoutId);
    CreateGameObjectComponents(room->Object());
    return room;
}

void RoomItem::AddRoom(const GridRect& bounds, int layoutId, LocalPlayer& player) {
    CreateDefaultLayout(layoutId, bounds);
    ValidationManager::Instance()->AddRoom(Uid(), bounds.width, bounds.height, bounds.x, bounds.y, layoutId);
    // A room that the player already owns only gets its placement. Otherwise it is taken out of
    // the stash, and added as a new item only if that fails.
    if (Owner() != &player && !player.UnstashItem(this)) {
        player.AddItem(this);
    }
}

bool RoomItem::TryBuyRoom(const GridRect& bounds, int layoutId, LocalPlayer& player) {
    ZarvoAnalyticsEvent purchase(AnalyticsEventName::purchaseRoom, &player);
    const CostGroupDescription* cost = description->Cost();
    // The deduction is tested last, so unmet requirements cost the player nothing. A description
    // without a cost cannot be bought.
    if (!GetRoomItemDescription().AreRequirementsSatisfied() || !cost ||
        !cost->TryDeductFromPlayer(player, &purchase)) {
        return false;
    }
    CreateDefaultLayout(layoutId, bounds);

    // The rewards are collected before the journal entry because it carries them along with the
    // purchase.
    const LootRewards questRewards = ReportTaskAction(player, QuestTaskAction::AddRoom);
    for (LootReward* reward : questRewards) {
        player.ApplyLootReward(reward);
    }
    ValidationManager::Instance()->BuyRoom(Uid(), bounds.width, bounds.height, bounds.x, bounds.y, layoutId,
                                           Loots::WriteLootsNode(questRewards));
    player.AddItem(this);

    // Counted after the room was added, so it is included: with one room in use and one in the
    // stash before, the number is 3.
    purchase.AddParam(AnalyticsEventParameter::roomNumber,
                      player.GetItemCount(description->id) + player.GetItemCountInStash(description->id));
    purchase.Send();
    return true;
}

bool RoomItem::TryMove(const GridRect& bounds, const Buildings& movedBuildingItems, const std::vector<int>& tileData,
                       int layoutId) {
    RoomItemLayout* layout = GetLayout(layoutId);
    // Compared before the new tiles are stored below; afterwards they would look unchanged.
    const bool tilesChanged = layout && !layout->tileGrid.IsTileDataEqual(tileData);
    if (!layout || (bounds == layout->GetBounds() && !tilesChanged && movedBuildingItems.empty())) {
        return false;
    }
    layout->gridPosition = bounds.Position();
    layout->size = bounds.Size();
    layout->tileGrid.SetTileIds(tileData);

    std::vector<PlacedBuilding> moved;
    for (const BuildingItem* building : movedBuildingItems) {
        // Takes the buildings' placements as they are now. This method moves none of them, so the
        // caller must have done so before.
        moved.push_back(building->GetPlacedBuilding(layoutId));
    }
    // Tiles are sent along only if they changed, and are written from the grid that was just
    // updated. Otherwise the node is null.
    const Ptr<TileGridNode> tiles = tilesChanged ? layout->tileGrid.WriteSaveData() : Ptr<TileGridNode>();
    ValidationManager::Instance()->MoveRoom(Uid(), bounds.width, bounds.height, bounds.x, bounds.y, moved, tiles,
                                            layoutId);
    return true;
}

bool RoomItem::TrySaveTiles(int layoutId, const std::vector<int>& tileData) {
    RoomItemLayout* layout = GetLayout(layoutId);
    if (!layout || layout->tileGrid.IsTileDataEqual(tileData)) {
        return false;
    }
    layout->tileGrid.SetTileIds(tileData);
    ValidationManager::Instance()->SaveRoomTiles(Uid(), tileData, layoutId);
    return true;
}

bool RoomItem::TrySaveWallpaper(int layoutId, const WallpaperItemDescription& wallpaper, BuildingFacing facing,
                                RoomWallSide side) {
    RoomItemLayout* layout = GetLayout(layoutId);
    RoomWallpaper* entry = layout ? layout->GetWallpaper(facing, side) : nullptr;
    // Hanging the same paper again is no change and leaves no journal entry.
    if (!layout || (entry && entry->wallpaperId == wallpaper.id)) {
        return false;
    }
    // Replaces the entry for this facing and side, or adds one, so repeated changes do not pile up
    // entries.
    const RoomWallpaper hung{wallpaper.id, facing, side};
    (entry ? *entry : layout->wallpapers.emplace_back()) = hung;
    ValidationManager::Instance()->SaveRoomWallpaper(Uid(), hung.WriteSaveData(), layoutId);
    return true;
}

// Takes the room and the given buildings out of one layout only; their placements in other layouts
// stay.
void RoomItem::RemoveRoom(int layoutId, const Buildings& removedBuildingItems) {
    std::vector<int> buildingUids;
    for (const BuildingItem* building : removedBuildingItems) {
        buildingUids.push_back(building->Uid());
    }
    ValidationManager::Instance()->StashRoom(Uid(), buildingUids, layoutId);

    for (BuildingItem* building : removedBuildingItems) {
        building->RemoveLayout(layoutId);
        // Stashed only once no placement is left. A building placed in layouts 1 and 2 that is
        // removed from 1 stays out of the stash. An item without an owner has no stash to go to.
        if (building->Layouts().empty() && building->Owner()) {
            building->Owner()->StashItem(building);
        }
    }
    RemoveLayout(layoutId);
    if (layouts.empty() && Owner()) {
        Owner()->StashItem(this);
    }
}

Ptr<ItemNode> RoomItem::WriteSaveDataImpl() {
    const auto record = Make<RoomItemNode>();
    for (const RoomItemLayout* layout : layouts) {
        // Placements not yet confirmed stay out of the save; CreateDefaultLayout clears the mark.
        if (!layout->isUnconfirmed) {
            record->layouts.push_back(layout->WriteSaveData());
        }
    }
    return record;
}

void RoomItem::ReadSaveDataImpl(const ItemNode& record) {
    // Cleared before the record's type is checked, so a record of another kind leaves the item
    // without placements, not with the old ones.
    layouts.clear();
    const auto* room = As<RoomItemNode>(&record);
    if (!room) {
        return;
    }
    for (const RoomItemLayoutNode* placement : room->layouts) {
        // Empty entries in the record are skipped, so the list holds no null placements.
        if (placement) {
            layouts.emplace_back(Make<RoomItemLayout>())->ReadSaveData(*placement);
        }
    }
}

}  // namespace Item
