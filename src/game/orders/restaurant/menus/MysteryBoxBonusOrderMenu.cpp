/*
 * Shows the box of a bonus order with rewards that were decided beforehand, swapping in the box's
 * own look when it has one.
 */
#include "game/orders/restaurant/menus/MysteryBoxBonusOrderMenu.h"

#include "engine/templates/Fields.h"
#include "game/items/drops/MysteryBox.h"
#include "game/ui/menus/MenuBase.h"
#include "game/ui/menus/MenuUtils.h"
#include "game/ui/menus/UIController.h"

MysteryBoxBonusOrderMenu* MysteryBoxBonusOrderMenu::Create(MysteryBoxItemDescription* box, const LootRewards& rewards) {
    auto* menu = UIController::Instance()->CreateMenu<MysteryBoxBonusOrderMenu>(MENU_PREFAB);
    menu->Show(box, rewards);
    return menu;
}

void MysteryBoxBonusOrderMenu::Show(MysteryBoxItemDescription* box, const LootRewards& rewards) {
    // Stored before the menu is activated, so that CreateRewards already has them to return.
    mysteryBoxRewards = rewards;
    if (box && !box->assetPrefab.empty()) {
        MenuUtils::Clear(iconContainer);
        box->CreateAsset(iconContainer);
    }
    // Looked up after the swap, so it can find either the new asset or the template's.
    mysteryBoxAsset = iconContainer->GetInChildren<MysteryBoxAsset>();
    GetMenuBase()->Activate();
}

void MysteryBoxBonusOrderMenu::DeclareFields(Fields& fields) {
    MysteryBoxBaseMenu::DeclareFields(fields);
    fields.Add("iconContainer", iconContainer);
}
