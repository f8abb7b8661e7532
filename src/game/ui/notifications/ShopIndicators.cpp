/*
 * Decides when the shop's markers for key items and for badged, still unviewed items are shown.
 * The category base filters the shop's items once and keeps that list until its subcategory
 * changes. The key item category counts within the list whenever the player, their items or the
 * shop's filter change, and uses the single-item marker's test to tell which are key items. The
 * list stays empty until the descriptions are loaded, so the first count waits for them.
 */
#include "game/ui/notifications/ShopIndicators.h"

#include <algorithm>

#include "engine/scene/SceneObject.h"
#include "engine/templates/Fields.h"
#include "engine/widgets/Label.h"
#include "game/foundation/shell/MainController.h"
#include "game/foundation/time/DateTimeManager.h"
#include "game/gamedata/descriptions/DescriptionDatabase.h"
#include "game/gamedata/requirements/RequirementGroup.h"
#include "game/items/LocalPlayer.h"
#include "game/market/shop/ShopMenu.h"
#include "game/ui/menus/MenuUtils.h"
#include "game/world/buildings/BuildingItemDescription.h"
#include "game/world/catalogue/ShopItemDatabase.h"

void CategoryIndicator::DeclareFields(Fields& fields) {
    fields.Add("content", content);
    fields.Add("itemCategories", itemCategories);
    fields.Add("itemSubcategory", itemSubcategory);
}

void CategoryIndicator::SetSubcategory(ItemSubcategory subcategory) {
    if (subcategory == itemSubcategory) {
        return;
    }
    itemSubcategory = subcategory;
    shopItemDescriptions.clear();
    isListed = false;
    // An inactive indicator only drops its list here; KeyItemCategoryIndicator counts anew when it
    // is enabled.
    if (Object()->IsActiveInScene()) {
        Refresh();
    }
}

// The subcategory and at least one category must match. An empty category list matches nothing,
// since any_of is false for an empty range.
bool CategoryIndicator::FilterShopItemDescription(const ShopItemDescription& item) const {
    const auto matches = [&](ItemCategory category) {
        return category == ItemCategory::Any || category == item.category;
    };
    return ItemSubcategoryExtensions::CompareEqual(itemSubcategory, item.subcategory) &&
           std::ranges::any_of(itemCategories, matches);
}

const std::vector<Ptr<ShopItemDescription>>& CategoryIndicator::ShopItemDescriptions() {
    // The flag, and not an empty list, tells whether the filter has run, because a category may
    // have no items. Before loading it stays false, so a later call tries again.
    if (!isListed && DescriptionDatabase::IsLoaded()) {
        isListed = true;
        shopItemDescriptions = ShopItemDatabase::Instance().ShopItemDescriptions();
        std::erase_if(shopItemDescriptions,
                      [&](ShopItemDescription* item) { return !FilterShopItemDescription(*item); });
    }
    return shopItemDescriptions;
}

void KeyItemCategoryIndicator::DeclareFields(Fields& fields) {
    CategoryIndicator::DeclareFields(fields);
    fields.Add("keyItemBg", keyItemBg);
    fields.Add("badgedItemBg", badgedItemBg);
    fields.Add("countLabel", countLabel);
    fields.Add("maxCount", maxCount);
}

void KeyItemCategoryIndicator::OnStarted() {
    isStarted = true;
    OnEnabled();
}

void KeyItemCategoryIndicator::OnEnabled() {
    // An enabling before the start is skipped, and OnStarted makes up for it. Without this check
    // the first one would subscribe twice.
    if (!isStarted) {
        return;
    }
    player = MainController::GetLocalPlayer();
    player->LevelUpdated.Subscribe(this, &KeyItemCategoryIndicator::Refresh);
    player->BadgedItemUpdatedEvent.Subscribe(this, &KeyItemCategoryIndicator::Refresh);
    player->ItemAddedEvent.Subscribe(this, &KeyItemCategoryIndicator::OnItemChanged);
    player->ItemRemovedEvent.Subscribe(this, &KeyItemCategoryIndicator::OnItemChanged);
    shop = Object()->GetInParents<ShopMenu>();
    if (shop) {
        shop->filterEvent.Subscribe(this, &KeyItemCategoryIndicator::Refresh);
        shop->clearFilterEvent.Subscribe(this, &KeyItemCategoryIndicator::Refresh);
    }
    StartTask(RefreshOnceLoaded());
}

void KeyItemCategoryIndicator::OnDisabled() {
    // Both can be null here: the shop outside a shop menu, and the player when the component is
    // disabled before it has started.
    if (shop) {
        shop->filterEvent.UnsubscribeAll(this);
        shop->clearFilterEvent.UnsubscribeAll(this);
    }
    if (player) {
        player->LevelUpdated.UnsubscribeAll(this);
        player->BadgedItemUpdatedEvent.UnsubscribeAll(this);
        player->ItemAddedEvent.UnsubscribeAll(this);
        player->ItemRemovedEvent.UnsubscribeAll(this);
    }
}

Task KeyItemCategoryIndicator::RefreshOnceLoaded() {
    // Hidden while waiting, so that neither the template's state nor an old count shows.
    content->SetActive(false);
    co_await Until(DescriptionDatabase::IsLoaded);
    Refresh();
}

void KeyItemCategoryIndicator::OnItemChanged(Item::BaseItem* item, int /*count*/) {
    // Items that are not shop items give null here and cause no recount.
    const auto* shopItem = As<ShopItemDescription>(item->description);
    if (shopItem && shopItem->keyItemShopIndicator && FilterShopItemDescription(*shopItem)) {
        Refresh();
    }
}

void KeyItemCategoryIndicator::Refresh() {
    int count = 0;
    bool hasKey = false;
    for (const ShopItemDescription* item : ShopItemDescriptions()) {
        const bool isKey = KeyItemIndicator::IsValidShopItemDescription(item);
        hasKey |= isKey;
        // An item that is both a key item and unviewed counts once.
        count += isKey || MainController::GetLocalPlayer()->IsBadgedItemUnviewed(item->id) ? 1 : 0;
        // With a cap of 9, twelve matching items show as 9, and the rest are not looked at.
        if (maxCount > 0 && count >= maxCount) {
            break;
        }
    }
    // A filtered shop hides the marker even when there is something to count. At 0 the label and
    // backgrounds keep their old state, which is not seen because the content is off.
    content->SetActive(count > 0 && !(shop && shop->IsFiltered()));
    if (count > 0) {
        MenuUtils::SetText(countLabel, std::to_string(count));
        MenuUtils::SetActive(keyItemBg, hasKey);
        MenuUtils::SetActive(badgedItemBg, !hasKey);
    }
}

void KeyItemIndicator::DeclareFields(Fields& fields) {
    fields.Add("content", content);
}

bool KeyItemIndicator::IsValidShopItemDescription(const ShopItemDescription* item) {
    // The null check has to come first. Availability depends on the current time, so the answer
    // can change without any event.
    if (!item || !item->keyItemShopIndicator || !item->AreRequirementsSatisfied() || !item->IsAvailableNow(NowUtc())) {
        return false;
    }
    const auto* building = As<BuildingItemDescription>(item);
    // A building must also meet the requirements for being placed, not just those of the shop
    // item.
    return !building || Requirements::IsSatisfiedNullChecked(building->PlaceRequirements());
}

void KeyItemIndicator::SetShopItemDescription(const ShopItemDescription* item) {
    SetActive(true);
    // Only the content is switched, so the component stays active for the next item. A null item
    // hides the marker.
    content->SetActive(IsValidShopItemDescription(item));
}
