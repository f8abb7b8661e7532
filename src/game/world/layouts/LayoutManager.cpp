/*
 * Connects the layout data of the viewed player with the buildings and tiles in the scene. Changes
 * go to the LayoutItem first, and only if it accepts them is the scene refreshed, and then only
 * when the displayed layout is affected. The displayed id may differ from the active one, which is
 * what previewing means. The rest answers which buildings can still be placed in a layout, and
 * keeps a small picture of each layout in the preferences.
 */
#include "game/world/layouts/LayoutManager.h"

#include <unordered_set>

#include "engine/base/Digest.h"
#include "engine/render/Texture.h"
#include "game/actors/player/PlayerAvatarManager.h"
#include "game/foundation/settings/Prefs.h"
#include "game/foundation/shell/MainController.h"
#include "game/foundation/utils/ScreenshotUtils.h"
#include "game/gamedata/descriptions/DescriptionDatabase.h"
#include "game/items/LocalPlayer.h"
#include "game/production/functional/FunctionalBuildingDescription.h"
#include "game/world/buildings/BuildingManager.h"
#include "game/world/cameras/GameCamera.h"
#include "game/world/cameras/MoveCamera.h"
#include "game/world/editing/tiles/FloorTileManager.h"
#include "game/world/ground/GameGrid.h"
#include "game/world/ground/GameGround.h"
#include "game/world/layouts/LayoutItem.h"
#include "game/world/layouts/LayoutItemDescription.h"
#include "game/world/paths/GamePathFinding.h"

namespace {

constexpr int kScreenshotWidth = 200;
constexpr int kScreenshotHeight = 200;
constexpr std::string_view kScreenshotPrefsPrefix = "LayoutScreenshot";

// Captures by value, since the returned test outlives this call's parameters.
ItemTest IsMissingFrom(int layoutId, const BuildingItemDescription* description) {
    return [=](const Item::BaseItem& item) {
        return LayoutManager::IsBuildingItemWithMissingLayout(item, description, layoutId);
    };
}

/// Its item has lost its last placement, and has gone to the stash, since the building was put there.
bool HasBeenStashed(const Building& building) {
    // The building still refers to the placement it was put up with, while its item has none left.
    // A placement with layout id 0 is not counted as stashed.
    return building.GetBuildingItem()->Layouts().empty() && building.GetBuildingItemLayout()->layoutId != 0;
}

}  // namespace

void LayoutManager::OnCreated() {
    RegisterInstance();
    layoutItemDescription = DescriptionDatabase::FindDescription<LayoutItemDescription>();
    LocalPlayer* player = MainController::GetCurrentlyViewedPlayer();
    if (player && layoutItemDescription) {
        const int id = layoutItemDescription->id;
        // Only the local player is given a layout item when he has none. For any other player it
        // is just looked up, so viewing adds nothing, and the result may be null.
        layoutItem = As<LayoutItem>(player->IsLocal() ? player->FindOrAddItem(id) : player->FindItem(id));
    }
    // Must follow the lookup above, as the active id is read from the item. The display thus
    // starts on the active layout, with no preview.
    displayLayoutId = ActiveLayoutId();
}

// Without a layout item the default id, 1, is used, so callers need no null check here.
int LayoutManager::ActiveLayoutId() const {
    return layoutItem ? layoutItem->ActiveLayoutId() : LayoutItem::kDefaultActiveLayoutId;
}

// Needs a layout item, unlike ActiveLayoutId. The same holds for the Try methods below.
bool LayoutManager::IsLayoutValid(int layoutId) const {
    return layoutItem->IsLayoutSlotValid(layoutId);
}

void LayoutManager::SetDisplayLayout(int layoutId) {
    if (layoutId == displayLayoutId) {
        return;
    }
    // Set before the refresh, because RefreshDisplayLayout and IsPreviewingLayout both read it.
    displayLayoutId = layoutId;
    RefreshDisplayLayout();
    PlayerAvatarManager* avatars = PlayerAvatarManager::Instance();
    // Player avatars are taken away during a preview and brought back when the display returns to
    // the active layout.
    if (avatars && IsPreviewingLayout()) {
        avatars->RemoveAllPlayerAvatarGameActors();
    } else if (avatars) {
        avatars->TryCreateExistingPlayerAvatarGameActors();
    }
}

// Works in two passes. The first moves or removes the buildings that already stand; the second
// creates those that the displayed layout has but the scene lacks. For example, going from a
// layout with A and B to one with B and C removes A, moves B and creates C.
void LayoutManager::RefreshDisplayLayout() {
    const LocalPlayer* player = MainController::GetLocalPlayer();
    std::unordered_set<const Item::BaseItem*> standing;
    for (Building* building : BuildingManager::Instance()->Buildings()) {
        // Every standing item is noted, even one that is not refreshed, so that the second pass
        // does not create a second building for it.
        standing.insert(building->baseItem);
        // A stashed item's building is let through too, so that RefreshBuilding can remove it.
        // Other buildings that the local player does not own stay untouched.
        if (player->OwnsItem(building->baseItem.Get()) || HasBeenStashed(*building)) {
            RefreshBuilding(*building);
        }
    }
    for (Item::BuildingItem* item : player->FindAllItemsWithType<Item::BuildingItem>()) {
        if (!standing.contains(item) && item->IsVisibleInLayout(displayLayoutId)) {
            item->CreateBuildingOnMap(false, displayLayoutId);
        }
    }
    // Comes after both passes, so that paths are worked out anew from the final positions.
    GamePathFinding::Instance().Invalidate();
    if (FloorTileManager* floors = FloorTileManager::Instance()) {
        floors->DeserializeExpansionTiles(displayLayoutId);
        floors->RefreshTiles();
    }
}

void LayoutManager::RefreshBuilding(Building& building) {
    if (building.GetBuildingItemDescription()->IsDefaultBuilding()) {
        return;
    }
    // The building has to leave the map while it still has its old placement. It is added again
    // only after the new layout and transform are set, or the map would record the wrong place.
    building.RemoveFromMap(false);
    if (!building.GetBuildingItem()->GetLayout(displayLayoutId)) {
        // At once, so that another refresh in this frame does not find it.
        DestroyNow(building.Object());
        return;
    }
    building.SetLayout(displayLayoutId);
    building.UpdateTransform();
    building.AddToMap(false);
}

bool LayoutManager::TrySetActiveLayout(int layoutId) {
    if (!layoutItem->TrySetActiveLayoutSlot(layoutId)) {
        return false;
    }
    // The item already has the new active id at this point, so SetDisplayLayout sees no preview
    // and brings the avatars back. If that layout was being previewed, the display id is unchanged
    // and it returns at once.
    SetDisplayLayout(layoutId);
    return true;
}

bool LayoutManager::TryCloneLayoutSlot(int fromLayoutId, int toLayoutId) {
    if (!layoutItem->TryCloneLayoutSlot(fromLayoutId, toLayoutId)) {
        return false;
    }
    // The picture is copied along with the layout. If the source has none, null is saved, which
    // deletes the target's old picture.
    SaveScreenshotToPrefs(LoadScreenshotFromPrefs(fromLayoutId), toLayoutId);
    // The target can be on screen while it is previewed; otherwise the scene shows nothing of the
    // change.
    if (toLayoutId == displayLayoutId) {
        RefreshDisplayLayout();
    }
    return true;
}

bool LayoutManager::TryStashAllBuildingsInLayout(int layoutId) {
    if (!layoutItem->TryStashAllBuildingsInLayout(layoutId)) {
        return false;
    }
    if (layoutId == displayLayoutId) {
        RefreshDisplayLayout();
    }
    return true;
}

// True if the building, or a later level of it, is in the stash or is owned but not placed in this
// layout. Asked about level 1 while a level 2 lies in the stash, it answers true; asked about
// level 2 with only a level 1 there, it does not count that one.
bool LayoutManager::IsBuildingStashedInLayout(const BuildingItemDescription* description, int layoutId) const {
    const auto isStashed = [&](const BuildingItemDescription* level) {
        return MainController::GetLocalPlayer()->IsItemInStash(level->id) ||
               FindBuildingItemWithMissingLayout(level, layoutId);
    };
    if (isStashed(description)) {
        return true;
    }
    const auto* functional = description->GetItemComponentDescription<FunctionalBuildingDescription>();
    // A building without a functional component has no further levels, so the loop does not run.
    for (const FunctionalBuildingDescription* next = functional ? functional->GetNextLevelDescription() : nullptr; next;
         next = next->GetNextLevelDescription()) {
        const auto* building = As<BuildingItemDescription>(next->itemDescription);
        if (building && isStashed(building)) {
            return true;
        }
    }
    return false;
}

Item::BuildingItem* LayoutManager::FindBuildingItemWithMissingLayout(const BuildingItemDescription* description,
                                                                     int layoutId) const {
    return As<Item::BuildingItem>(MainController::GetLocalPlayer()->FindItem(IsMissingFrom(layoutId, description)));
}

// Descriptions are compared by identity, so each level of a building counts separately. An item of
// another type yields false even when the description matches.
bool LayoutManager::IsBuildingItemWithMissingLayout(const Item::BaseItem& item,
                                                    const BuildingItemDescription* description, int layoutId) {
    const auto* building = item.description == description ? As<Item::BuildingItem>(&item) : nullptr;
    return building && !building->GetLayout(layoutId);
}

int LayoutManager::CountBuildingItemsWithMissingLayout(const BuildingItemDescription* description, int layoutId) const {
    return MainController::GetLocalPlayer()->GetItemCount(IsMissingFrom(layoutId, description));
}

// Adds up the given level and all that follow it. With 2 unplaced buildings at level 1 and 1 at
// level 3, the count from level 1 is 3, and from level 2 it is 1.
int LayoutManager::CountAllLevelsFunctionalBuildingsWithMissingLayout(const FunctionalBuildingDescription* firstLevel,
                                                                      int layoutId) const {
    int count = 0;
    for (const FunctionalBuildingDescription* level = firstLevel; level; level = level->GetNextLevelDescription()) {
        if (const auto* building = As<BuildingItemDescription>(level->itemDescription)) {
            count += CountBuildingItemsWithMissingLayout(building, layoutId);
        }
    }
    return count;
}

// Layout 3 gives "LayoutScreenshot3". Loading and saving both use this key, so changing its form
// would lose the stored pictures.
std::string LayoutManager::GetLayoutScreenshotPrefsKey(int layoutId) {
    return std::string(kScreenshotPrefsPrefix) + std::to_string(layoutId);
}

// Each step passes a failure on: a missing entry, bad Base64 or an image that cannot be decoded
// all give null.
Ptr<Texture> LayoutManager::LoadScreenshotFromPrefs(int layoutId) {
    const OptionalText stored = Prefs::GetString(GetLayoutScreenshotPrefsKey(layoutId));
    const OptionalText png = stored ? FromBase64(*stored) : std::nullopt;
    std::optional<Image> image = png ? Image::Decode(*png) : std::nullopt;
    return image ? Make<Texture>(std::move(*image)) : nullptr;
}

// Stores the pixels as PNG in Base64, because preferences hold text. Null deletes the entry, so
// that a later load finds none.
void LayoutManager::SaveScreenshotToPrefs(const Texture* screenshot, int layoutId) {
    const std::string key = GetLayoutScreenshotPrefsKey(layoutId);
    if (screenshot) {
        Prefs::SetValue(key, ToBase64(screenshot->Pixels().EncodePng()));
    } else {
        Prefs::DeleteKey(key);
    }
}

// Only the displayed layout can be photographed, as it is the one standing in the scene. For any
// other, the stored picture is returned, which may be null.
Ptr<Texture> LayoutManager::LoadOrCreateScreenshotForLayout(int layoutId) {
    if (layoutId != displayLayoutId) {
        return LoadScreenshotFromPrefs(layoutId);
    }
    MoveCamera* camera = GameGround::Instance()->GetMoveCamera();
    // Remembered before the camera is centred on the unlocked area for the shot, and restored
    // right after it.
    const Vec3 position = camera->Object()->Position();
    const Vec3 centre = GameGrid::GetUnlockedCenter();
    camera->CenterZoomRotate(centre.x, centre.z, camera->GetDefaultZoomDistance(), {}, {}, 0);
    const Ptr<Texture> screenshot =
        ScreenshotUtils::CreateScreenshot({GameCamera::GetCamera()}, kScreenshotWidth, kScreenshotHeight);
    camera->RestoreCameraPosition(position);
    // Saved as well as returned, so that the picture is still there once another layout is
    // displayed.
    SaveScreenshotToPrefs(screenshot, layoutId);
    return screenshot;
}
