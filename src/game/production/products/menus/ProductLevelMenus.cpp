/*
 * Fills the menus that show one product above a row of level entries, and the menu that shows off
 * a food building's new look. The shared ShowProduct reads productItem, so each menu sets that
 * before calling it. Confirming a bought level tries to level up the building that makes the
 * product. Only if that works is the building's announcement queued; otherwise the player goes
 * back to the previous menu.
 */
#include "game/production/products/menus/ProductLevelMenus.h"

#include <fmt/format.h>

#include "engine/scene/SceneObject.h"
#include "engine/templates/Fields.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/LayoutGrid.h"
#include "game/foundation/localisation/LocalizationUtils.h"
#include "game/production/foodbuildings/FoodBuilding.h"
#include "game/production/foodbuildings/FoodBuildingComponent.h"
#include "game/production/ingredients/IngredientItemDescription.h"
#include "game/production/products/MasteryGameActions.h"
#include "game/production/products/ProductItem.h"
#include "game/production/products/menus/ProductMasteryInfoMenu.h"
#include "game/production/products/menus/ProductMasteryStar.h"
#include "game/production/products/menus/ProductMenuUtils.h"
#include "game/quests/actions/GameActionQueue.h"
#include "game/ui/menus/MenuUtils.h"
#include "game/ui/menus/UIController.h"
#include "game/world/buildings/Building.h"
#include "game/world/buildings/BuildingManager.h"

void ProductLevelsMenu::DeclareFields(Fields& fields) {
    fields.Add("iconContainer", iconContainer);
    fields.Add("levelEntriesGrid", levelEntriesGrid);
    fields.Add("productLevelInfoEntryPrefab", productLevelInfoEntryPrefab);
}

// Rebuilds the row from scratch on each call. Index 0, the starting level, is left out: a product
// with four levels gets entries 1, 2 and 3, and at level index 1 only entry 1 shows as reached.
void ProductLevelsMenu::ShowProduct(int selectedLevelIndex) {
    const ProductItemDescription& product = *productItem->productDescription;
    ProductMenuUtils::SetItemIcon(iconContainer, product.GetIngredientItemDescription());
    MenuUtils::Clear(levelEntriesGrid->Object());
    for (int index = 1; index < std::ssize(product.levels); ++index) {
        auto* entry = Instantiate<ProductLevelInfoEntry>(productLevelInfoEntryPrefab, levelEntriesGrid->Object());
        entry->Object()->SetName(fmt::format("{:02}", product.levels[index]->Level()));
        // SetupEntry clears the selection, so SetSelected has to come after it.
        entry->SetupEntry(index, productItem->LevelIndex() >= index);
        entry->SetSelected(index == selectedLevelIndex);
    }
    // The grid is laid out once, after the last entry is in place.
    levelEntriesGrid->Reposition();
}

void ProductLevelUnlockMenu::DeclareFields(Fields& fields) {
    ProductLevelsMenu::DeclareFields(fields);
    fields.Operation("OnUpgrade", &ProductLevelUnlockMenu::OnUpgrade);
}

// Selects the level after the current one, the one on offer. At the top level no entry has that
// index, so none is selected.
void ProductLevelUnlockMenu::SetProductItem(ProductItem* item) {
    productItem = item;
    ShowProduct(item->LevelIndex() + 1);
}

void ProductLevelUnlockMenu::OnUpgrade() {
    GetMenuBase()->Deactivate();
    Menus::productMasteryInfoMenu->Show(productItem);
}

void ProductLevelUpMenu::DeclareFields(Fields& fields) {
    ProductLevelsMenu::DeclareFields(fields);
    fields.Add("descriptionLabel", descriptionLabel);
    fields.Operation("OnConfirm", &ProductLevelUpMenu::OnConfirm);
}

// Expects the level to have been bought already: LevelIndex() is then the new level, and the text
// compares it with the one below. When nothing has changed, the label is left empty.
void ProductLevelUpMenu::Show(ProductItem* item, MenuBase* prevMenu) {
    productItem = item;
    GetMenuBase()->Activate(prevMenu, true);
    descriptionLabel->SetText(
        ProductMenuUtils::CreateLevelImprovementText(*item->productDescription, item->LevelIndex()).value_or(""));
    ShowProduct(item->LevelIndex());
}

void ProductLevelUpMenu::OnConfirm() {
    // Goes from the product to its ingredient, to the building with the ingredient's producer id,
    // to that building's FoodBuilding. A gap at any step ends in a null foodBuilding.
    const IngredientItemDescription* ingredient = productItem->productDescription->GetIngredientItemDescription();
    const Building* building =
        ingredient ? BuildingManager::Instance()->GetBuildingWithId(ingredient->producerId) : nullptr;
    FoodBuilding* foodBuilding = building ? building->Object()->Get<FoodBuilding>() : nullptr;
    // TryLevelUp is the attempt itself and not just a test, so it must run only once for each
    // confirmation.
    if (!foodBuilding || !foodBuilding->TryLevelUp()) {
        GetMenuBase()->BackToPreviousMenu();
        return;
    }
    GameActionQueue::Instance()->QueueAction(Make<WorkstationLevelUpGameActionDescription>(foodBuilding));
    GetMenuBase()->Deactivate();
}

MenuBase* WorkstationLevelUpMenu::Create(Item::FoodBuildingComponent& foodBuilding) {
    auto* menu = UIController::Instance()->CreateMenu<WorkstationLevelUpMenu>("UI/Menu/WorkstationLevelUpMenu");
    menu->GetMenuBase()->Activate();
    MenuUtils::Clear(menu->iconContainer);
    // A building may have no icon, in which case there is no layer or render queue to set.
    if (SceneObject* icon = foodBuilding.CreateIcon(menu->iconContainer)) {
        MenuUtils::SetUILayer(icon);
        menu->StartTask(MenuUtils::SyncRenderQueueFromUIPanel(icon, 1));
    }
    menu->nameLabel->SetText(Utils::LocalizationUtils::Get(foodBuilding.GetItem()->description->Name()));
    return menu->GetMenuBase();
}

void WorkstationLevelUpMenu::DeclareFields(Fields& fields) {
    fields.Add("iconContainer", iconContainer);
    fields.Add("nameLabel", nameLabel);
}
