#include "game/market/shop/cells/UnlockedBuildingEntry.h"

#include "engine/templates/Fields.h"
#include "engine/widgets/Label.h"
#include "game/foundation/shell/MainController.h"
#include "game/gamedata/requirements/RequirementGroup.h"
#include "game/gamedata/requirements/kinds/ItemCountBasedRequirement.h"
#include "game/items/LocalPlayer.h"
#include "game/world/buildings/BuildingItemDescription.h"
#include "game/world/editing/EditingMode.h"
#include "game/world/ground/GameGrid.h"
#include "game/world/ground/GameGround.h"

void UnlockedBuildingEntry::DeclareFields(Fields& fields) {
    fields.Add("countLabel", countLabel);
}

void UnlockedBuildingEntry::ShowCount(Label& label, const Requirements::ItemCountBasedRequirement& limit) {
    const int allowed = limit.GetItemCountAtLevel(MainController::GetLocalPlayer()->LevelNumber());
    label.SetText(fmt::format("{}/{}", limit.GetItemCount(), allowed));
    label.SetActive(true);
}

void UnlockedBuildingEntry::SetShopItemDescription(ShopItemDescription* item) {
    UnlockedShopEntry::SetShopItemDescription(item);
    const Requirements::RequirementGroup* group = item->GetRequirements();
    if (const auto* limit = group ? group->FindRequirement<Requirements::ItemCountBasedRequirement>() : nullptr) {
        ShowCount(*countLabel, *limit);
    } else {
        countLabel->SetActive(false);
    }
}

void UnlockedBuildingEntry::OnItemDragStart() {
    if (auto* mode = GameGround::Instance()->GetGameMode<EditingMode>()) {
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
    // TODO(world): TileEditingMode::DragInitialize with the item, if it is exactly a FloorTileItemDescription.
}

void UnlockedWallpaperEntry::OnItemDragStart() {
    // TODO(world): in the WallpaperEditingMode, StartEditWallpaper at the pointer's cell facing LEFT, and
    // StartDraggingEditWallpaper.
}
