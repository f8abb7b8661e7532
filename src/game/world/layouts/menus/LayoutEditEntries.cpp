/*
 * Supplies the cells that the layout edit menu's panels fill their lists with, built on the shop's
 * own cells. A panel hands each cell its item through SetShopItemDescription, and the cell then
 * draws name and icon through a shared CellFace and adds what its kind needs. Dragging an unlocked
 * cell starts a game mode on the ground, and that mode does the placing from then on. Registration
 * ties each class to a name, since the classes themselves are visible in this source file alone.
 */
#include "game/world/layouts/menus/LayoutEditEntries.h"

#include <fmt/format.h>

#include "engine/templates/ComponentRegistry.h"
#include "engine/templates/Fields.h"
#include "engine/widgets/Label.h"
#include "game/foundation/localisation/LocalizationUtils.h"
#include "game/foundation/shell/MainController.h"
#include "game/gamedata/requirements/RequirementGroup.h"
#include "game/gamedata/requirements/kinds/ItemCountBasedRequirement.h"
#include "game/items/LocalPlayer.h"
#include "game/market/shop/cells/LockedShopEntry.h"
#include "game/market/shop/cells/UnlockedShopEntry.h"
#include "game/production/functional/FunctionalBuildingDescription.h"
#include "game/ui/menus/MenuUtils.h"
#include "game/world/buildings/BuildingItemDescription.h"
#include "game/world/editing/EditingMode.h"
#include "game/world/editing/tiles/FloorTileItemDescription.h"
#include "game/world/editing/tiles/TileEditingMode.h"
#include "game/world/ground/GameGrid.h"
#include "game/world/ground/GameGround.h"
#include "game/world/layouts/LayoutManager.h"

namespace {

/// The name and the icon that every cell shows.
struct CellFace {
    // CellFace is a plain struct inside the cells, so each cell passes its own Fields on. The two
    // names therefore share one set with the cell's other fields and must differ from them.
    void DeclareFields(Fields& fields) {
        fields.Add("iconContainer", iconContainer);
        fields.Add("nameLabel", nameLabel);
    }

    void Show(ShopItemDescription& item) const {
        nameLabel->SetText(Utils::LocalizationUtils::Get(item.Name()));
        // CreateIcon adds to the container, so an icon from an earlier item has to go first or the
        // two would lie on top of each other.
        MenuUtils::Clear(iconContainer);
        MenuUtils::SetUILayer(item.CreateIcon(iconContainer));
    }

    Ref<SceneObject> iconContainer;
    Ref<Label> nameLabel;
};

/// A building that can be dragged into the layout, and how many of it are left.
class LayoutEditUnlockedBuildingEntry : public UnlockedShopEntry {
public:
    void DeclareFields(Fields& fields) override {
        UnlockedShopEntry::DeclareFields(fields);
        face.DeclareFields(fields);
        fields.Add("inventoryLabel", inventoryLabel);
    }

    void SetShopItemDescription(ShopItemDescription* item) override {
        UnlockedShopEntry::SetShopItemDescription(item);
        // Must be set before CountInInventory runs, which reads it. The building panels list only
        // items for which this cast succeeds.
        building = As<BuildingItemDescription>(item);
        face.Show(*item);
        // Get takes only the key, so the count has to be handed over just before the text is
        // fetched.
        Utils::LocalizationUtils::SetTempReplacementText("count", CountInInventory());
        inventoryLabel->SetText(Utils::LocalizationUtils::Get("CountInInventory"));
    }

    void OnItemDragStart() override {
        auto* mode = GameGround::Instance()->StartGameMode<EditingMode>();
        // The new building starts under the pointer, and only once the mode has it can the drag
        // begin.
        mode->StartEditBuilding(building, GameGrid::GetMouseGridPositionOrDefault(), BuildingFacing::LEFT);
        mode->StartDraggingEditBuilding();
    }

    void OnItemDragEnd() override {
        // Another mode may be running by the time the drag ends, and then there is nothing to
        // stop.
        if (auto* mode = GameGround::Instance()->GetGameMode<EditingMode>()) {
            mode->StopDraggingEditBuilding();
        }
    }

private:
    // Adds what lies in the stash to what is owned but has no place in the displayed layout: 2 in
    // the stash and 1 without a place show as 3.
    int CountInInventory() const {
        const LayoutManager* layouts = LayoutManager::Instance();
        LocalPlayer* player = MainController::GetLocalPlayer();
        // A functional building is counted over all its levels, because the decor panel lists only
        // its lowest level and that one cell stands for the rest.
        if (auto* functional = building->GetItemComponentDescription<FunctionalBuildingDescription>()) {
            return player->GetFunctionalItemAllLevelsCountInStash(functional) +
                   layouts->CountAllLevelsFunctionalBuildingsWithMissingLayout(functional, layouts->DisplayLayoutId());
        }
        return MainController::GetLocalPlayer()->GetItemCountInStash(building->id) +
               layouts->CountBuildingItemsWithMissingLayout(building, layouts->DisplayLayoutId());
    }

    CellFace face;
    Ref<Label> inventoryLabel;
    Ptr<BuildingItemDescription> building;
};

/// A building of which the layout may take no more.
class LayoutEditLockedBuildingEntry : public LockedShopEntry {
public:
    void DeclareFields(Fields& fields) override {
        LockedShopEntry::DeclareFields(fields);
        face.DeclareFields(fields);
        fields.Add("countLabel", countLabel);
    }

    void SetShopItemDescription(ShopItemDescription* item) override {
        LockedShopEntry::SetShopItemDescription(item);
        face.Show(*item);
        const auto* limit = As<BuildingItemDescription>(item)
                                ->PlaceRequirements()
                                ->FindRequirement<Requirements::ItemCountBasedRequirement>();
        // A building may be locked by something other than a count limit. Both labels are then
        // hidden, so that no text left in the template shows.
        countLabel->SetActive(limit != nullptr);
        levelRequirementLabel->SetActive(limit != nullptr);
        if (limit) {
            // The limit depends on the player's level: with 3 counted and 3 allowed at this level,
            // the label reads "3/3".
            const int allowed = limit->GetItemCountAtLevel(MainController::GetLocalPlayer()->LevelNumber());
            countLabel->SetText(fmt::format("{}/{}", limit->GetItemCount(), allowed));
            levelRequirementLabel->SetText(limit->GetDescriptionText());
        }
    }

private:
    CellFace face;
    Ref<Label> countLabel;
};

// A floor tile that can be dragged into the layout. Unlike a building cell it shows no count.
class LayoutEditTileEntry : public UnlockedShopEntry {
public:
    void DeclareFields(Fields& fields) override {
        UnlockedShopEntry::DeclareFields(fields);
        face.DeclareFields(fields);
    }

    void SetShopItemDescription(ShopItemDescription* item) override {
        UnlockedShopEntry::SetShopItemDescription(item);
        face.Show(*item);
    }

    void OnItemDragStart() override {
        auto* mode = GameGround::Instance()->StartGameMode<TileEditingMode>();
        // The cast result is dereferenced unchecked, which holds because LayoutEditTilePanel lists
        // floor tiles only.
        mode->DragInitialize(*As<FloorTileItemDescription>(shopItemDescription));
    }

    // The mode sees the release itself.
    void OnItemDragEnd() override {}

private:
    CellFace face;
};

}  // namespace

// The strings are the keys by which these components are found, so they must stay equal to the
// names used in the templates.
void RegisterLayoutEditEntries() {
    RegisterComponent<LayoutEditLockedBuildingEntry>("LayoutEditLockedBuildingEntry");
    RegisterComponent<LayoutEditTileEntry>("LayoutEditTileEntry");
    RegisterComponent<LayoutEditUnlockedBuildingEntry>("LayoutEditUnlockedBuildingEntry");
}
