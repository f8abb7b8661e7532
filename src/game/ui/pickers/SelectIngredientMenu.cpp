/*
 * Lists the local player's tradable ingredients of one storage and passes a tapped one to the
 * menu. An enabled panel gathers the matching items, has RebuildEntries make a cell for each and
 * then slides the menu out. A tap on an entry climbs to the enclosing SelectIngredientMenu, whose
 * subclass decides in OnSelectItem what follows.
 */
#include "game/ui/pickers/SelectIngredientMenu.h"

#include "engine/scene/SceneObject.h"
#include "engine/templates/Fields.h"
#include "engine/widgets/Label.h"
#include "game/foundation/shell/MainController.h"
#include "game/items/LocalPlayer.h"
#include "game/production/ingredients/IngredientItem.h"
#include "game/production/ingredients/IngredientStorageCategory.h"
#include "game/ui/menus/MenuUtils.h"

void SelectIngredientMenu::OnEnabled() {
    PickerMenu::OnEnabled();
    OnSelectIngredientMenuEnable();
}

void SelectIngredientMenu::OnDisabled() {
    // The subclass's hook runs first, while selectedItem still holds the choice.
    OnSelectIngredientMenuDisable();
    PickerMenu::OnDisabled();
    selectedItem = nullptr;
}

void SelectIngredientPanel::OnEnabled() {
    const std::vector<Item::BaseItem*> saleItems =
        MainController::GetLocalPlayer()->FindAllItems([this](Item::BaseItem& item) { return IsListed(item); });
    // Capturing the local list by reference works because RebuildEntries calls the function before
    // it returns and does not keep it.
    RebuildEntries(saleItems.size(), [&saleItems](SceneObject& cell, std::size_t index) {
        if (auto* entry = cell.GetInChildren<SelectIngredientEntry>()) {
            entry->SetItem(saleItems[index]);
        }
    });
    SlideMenuOut();
}

bool SelectIngredientPanel::IsListed(const Item::BaseItem& item) const {
    // A panel of another category gets an empty list, and with it the empty note if it has one.
    if (storageCategory != IngredientStorageCategory::Fridge && storageCategory != IngredientStorageCategory::Pantry) {
        return false;
    }
    const auto* ingredient = As<Item::IngredientItem>(&item);
    return ingredient && ingredient->IsTradable() &&
           MatchStorageIngredientDescription(*ingredient->ingredientItemDescription);
}

void SelectIngredientEntry::DeclareFields(Fields& fields) {
    fields.Add("iconContainer", iconContainer);
    fields.Add("amountLabel", amountLabel);
    fields.Operation("OnClick", &SelectIngredientEntry::OnClick);
}

void SelectIngredientEntry::SetItem(Item::BaseItem* ownedItem) {
    item = ownedItem;
    // Removes the former icon, so that setting another item does not stack two.
    MenuUtils::Clear(iconContainer);
    item->description->CreateIcon(iconContainer);
    MenuUtils::SetText(amountLabel, std::to_string(item->GetItemCount()));
}

void SelectIngredientEntry::OnClick() {
    if (auto* menu = Object()->GetInParents<SelectIngredientMenu>()) {
        menu->OnSelectItem(item);
    }
}
