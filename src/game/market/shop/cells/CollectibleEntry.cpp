/*
 * Shows an item's name and icon, and switches the background and padlock between the locked and
 * unlocked look. The two setters touch different widgets, so they can be called in either order.
 */
#include "game/market/shop/cells/CollectibleEntry.h"

#include "engine/templates/Fields.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "game/items/ItemDescription.h"
#include "game/ui/menus/MenuUtils.h"

void CollectibleEntry::DeclareFields(Fields& fields) {
    fields.Add("iconContainer", iconContainer);
    fields.Add("nameLabel", nameLabel);
    fields.Add("lockIcon", lockIcon);
    fields.Add("bgSprite", bgSprite);
    fields.Add("bgSpriteUnlockedName", bgSpriteUnlockedName);
    fields.Add("bgSpriteLockedName", bgSpriteLockedName);
}

void CollectibleEntry::SetItemDescription(ItemDescription& item) {
    nameLabel->SetTextId(item.Name());
    MenuUtils::Clear(iconContainer);
    MenuUtils::SetUILayer(item.CreateIcon(iconContainer));
}

void CollectibleEntry::SetLocked(bool locked) {
    bgSprite->SetSpriteName(locked ? bgSpriteLockedName : bgSpriteUnlockedName);
    lockIcon->SetActive(locked);
}

// Enabling does not bring the icon back, so SetItemDescription has to run again before the cell is
// next shown. The name and the locked look are left as they are.
void CollectibleEntry::OnDisabled() {
    MenuUtils::Clear(iconContainer);
}
