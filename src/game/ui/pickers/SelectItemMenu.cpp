/*
 * Fills a tab with the item descriptions that its subclass supplies, and then runs the subclass's
 * hook, which by default slides the menu out.
 */
#include "game/ui/pickers/SelectItemMenu.h"

#include "engine/scene/SceneObject.h"
#include "engine/templates/Fields.h"
#include "engine/widgets/Label.h"
#include "game/items/ItemDescription.h"
#include "game/ui/menus/MenuUtils.h"

void SelectItemPanel::OnEnabled() {
    // PickerPanel::OnDisabled saves a position at each closing, so it must be dropped before
    // RebuildEntries scrolls to it.
    ResetScrollPosition();
    selectedItemDescriptions = GetSelectableItemDescriptions();
    RebuildEntries(selectedItemDescriptions.size(), [this](SceneObject& cell, std::size_t index) {
        if (auto* entry = cell.GetInChildren<SelectItemEntry>()) {
            entry->SetItemDescription(selectedItemDescriptions[index]);
        }
    });
    OnSelectIngredientPanelEnable();
}

void SelectItemPanel::OnDisabled() {
    // The cells go first and the list last, so the hook in between can still read the
    // descriptions.
    PickerPanel::OnDisabled();
    OnSelectIngredientPanelDisable();
    selectedItemDescriptions.clear();
}

void SelectItemEntry::DeclareFields(Fields& fields) {
    fields.Add("iconContainer", iconContainer);
    fields.Add("amountLabel", amountLabel);
    fields.Operation("OnClick", &SelectItemEntry::OnSelectClick);
}

void SelectItemEntry::SetItemDescription(ItemDescription* description) {
    itemDescription = description;
    MenuUtils::Clear(iconContainer);
    itemDescription->CreateIcon(iconContainer);
}
