/*
 * Connects unlocked shop cells to the editing modes that place their items. A building cell also
 * shows a count against a limit, set along with its item. When a drag leaves the cell,
 * OnItemDragStart passes the stored item to the matching mode, and nothing happens if that mode is
 * not to be had. Buildings need OnItemDragEnd as well, to tell the mode that the drag is over.
 */
#include "game/market/shop/cells/UnlockedBuildingEntry.h"

#include "engine/templates/Fields.h"
#include "engine/widgets/Label.h"
#include "game/foundation/shell/MainController.h"
#include "game/gamedata/requirements/RequirementGroup.h"
#include "game/gamedata/requirements/kinds/ItemCountBasedRequirement.h"
#include "game/items/LocalPlayer.h"
#include "game/world/buildings/BuildingItemDescription.h"
#include "game/world/editing/EditingMode.h"
#include "game/world/editing/tiles/FloorTileItemDescription.h"
#include "game/world/editing/tiles/TileEditingMode.h"
#include "game/world/ground/GameGrid.h"
#include "game/world/ground/GameGround.h"
#include "game/world/rooms/wallpaper/WallpaperEditingMode.h"
#include "game/world/rooms/wallpaper/WallpaperItemDescription.h"

void UnlockedBuildingEntry::DeclareFields(Fields& fields) {
    fields.Add("countLabel", countLabel);
}

// The limit depends on the player's current level, so the text is right only for the moment of the
// call. With 2 items and 5 allowed at this level it reads "2/5".
void UnlockedBuildingEntry::ShowCount(Label& label, const Requirements::ItemCountBasedRequirement& limit) {
    const int allowed = limit.GetItemCountAtLevel(MainController::GetLocalPlayer()->LevelNumber());
    label.SetText(fmt::format("{}/{}", limit.GetItemCount(), allowed));
    label.SetActive(true);
}

void UnlockedBuildingEntry::SetShopItemDescription(ShopItemDescription* item) {
    UnlockedShopEntry::SetShopItemDescription(item);
    const Requirements::RequirementGroup* group = item->GetRequirements();
    // An item without a requirement group and a group without a count limit both end as null here.
    // The label is switched in either case, so a cell given another item keeps no old count.
    if (const auto* limit = group ? group->FindRequirement<Requirements::ItemCountBasedRequirement>() : nullptr) {
        ShowCount(*countLabel, *limit);
    } else {
        countLabel->SetActive(false);
    }
}

void UnlockedBuildingEntry::OnItemDragStart() {
    if (auto* mode = GameGround::Instance()->GetGameMode<EditingMode>()) {
        // The edit has to be started before the drag, which acts on the building being edited.
        mode->StartEditBuilding(As<BuildingItemDescription>(shopItemDescription),
                                GameGrid::GetMouseGridPositionOrDefault(), BuildingFacing::LEFT);
        mode->StartDraggingEditBuilding();
    }
}

void UnlockedBuildingEntry::OnItemDragEnd() {
    if (auto* mode = GameGround::Instance()->GetGameMode<EditingMode>()) {
        mode->StopDraggingEditBuilding();
    }
}

void UnlockedTileEntry::OnItemDragStart() {
    auto* mode = GameGround::Instance()->GetGameMode<TileEditingMode>();
    // Both the item's type and the mode are tested before use, so an item that is not a floor tile
    // starts nothing.
    if (auto* tile = As<FloorTileItemDescription>(shopItemDescription); tile && mode) {
        mode->DragInitialize(*tile);
    }
}

void UnlockedWallpaperEntry::OnItemDragStart() {
    auto* mode = GameGround::Instance()->GetGameMode<WallpaperEditingMode>();
    if (auto* wallpaper = As<WallpaperItemDescription>(shopItemDescription); wallpaper && mode) {
        // Same order as for buildings: first the edit at the mouse's grid position, then the drag.
        mode->StartEditWallpaper(*wallpaper, GameGrid::GetMouseGridPositionOrDefault(), BuildingFacing::LEFT);
        mode->StartDraggingEditWallpaper();
    }
}
