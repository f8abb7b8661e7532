/*
 * Shows one stack of an ingredient item and carries out its discard. A click opens a confirmation
 * dialog, which calls Discard on the entry; a plain entry then records and removes one unit, while
 * a sticker entry exchanges one for rewards. Both end in OnDiscarded, which updates the count and
 * tells the surrounding holder. The storage bar at the end shares the fill display with other
 * callers through ShowStorageFill.
 */
#include "game/items/menus/InventoryEntry.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/templates/Fields.h"
#include "engine/widgets/Label.h"
#include "game/analytics/ZarvoAnalyticsEvent.h"
#include "game/foundation/shell/MainController.h"
#include "game/foundation/shell/ZarvoConstants.h"
#include "game/gamedata/descriptions/DescriptionDatabase.h"
#include "game/items/LocalPlayer.h"
#include "game/items/kinds/StickerComponent.h"
#include "game/items/menus/DiscardMenus.h"
#include "game/items/menus/InventoryMenu.h"
#include "game/items/storage/IngredientStorage.h"
#include "game/production/ingredients/IngredientItem.h"
#include "game/server/journal/ValidationManager.h"
#include "game/ui/flying/FlyIcon.h"
#include "game/ui/menus/MenuUtils.h"
#include "game/ui/tooltips/IngredientToolTip.h"
#include "game/ui/widgets/LoadingBar.h"

namespace {

using Parameter = AnalyticsEventParameter;

// Storages whose fill goes along with each discard event. A further storage needs just another row
// here.
constexpr std::pair<int, Parameter> kReportedFills[] = {
    {ZarvoConstants::PRODUCT_STORAGE_ID, Parameter::storagePercFullStoreroom},
    {ZarvoConstants::RAW_STORAGE_ID, Parameter::storagePercFullMind},
    {ZarvoConstants::EVENT_STORAGE_ID, Parameter::storagePercFullEvent},
};

// Scales up, rounds and scales back: 0.4567 becomes 45.67, then 46, then 0.46.
double RoundToHundredths(double value) {
    return std::round(value * 100) / 100;
}

}  // namespace

void InventoryEntry::DeclareFields(Fields& fields) {
    fields.Add("iconContainer", iconContainer);
    fields.Add("countLabel", countLabel);
    fields.Add("discardButton", discardButton);
    fields.Operation("OnDiscardClick", &InventoryEntry::OnDiscardClick);
}

void InventoryEntry::SetItem(Item::IngredientItem* item) {
    // Has to come first, since CanDiscard and RefreshCount both read the stored item.
    ingredientItem = item;
    discardButton->SetActive(CanDiscard());
    RefreshCount();
    MenuUtils::Clear(iconContainer);
    item->CreateIcon(iconContainer);
    IngredientToolTipHook::SetItem(Object(), item->ingredientItemDescription);
}

void InventoryEntry::RefreshCount() {
    countLabel->SetText(std::to_string(ingredientItem->GetItemCount()));
}

// Key collectibles are kept from being thrown away. SetItem uses this to hide the button, and
// TryDiscard asks again before it removes anything.
bool InventoryEntry::CanDiscard() const {
    return !ingredientItem->ingredientItemDescription->keyCollectible;
}

void InventoryEntry::OnDiscardClick() {
    ItemDiscardConfirmMenu::Create(this);
}

void InventoryEntry::Discard() {
    if (TryDiscard()) {
        OnDiscarded();
    }
}

bool InventoryEntry::TryDiscard() {
    LocalPlayer* owner = ingredientItem->Owner();
    // The item may have changed while the dialog was open, so everything is checked again: it must
    // be discardable, with at least one unit left, and still be owned. The owner is tested for
    // null before it is asked.
    if (!CanDiscard() || ingredientItem->GetItemCount() < 1 || !owner || !owner->OwnsItem(ingredientItem.Get())) {
        return false;
    }
    // Sent ahead of the removal, so the reported fills still include the unit being discarded.
    SendDiscardEvent();
    ValidationManager::Instance()->DeleteIngredient(ingredientItem->description->id);
    owner->RemoveItem(ingredientItem.Get(), 1);
    return true;
}

void InventoryEntry::SendDiscardEvent() const {
    // Relies on TryDiscard having found an owner, as there is no null check here.
    LocalPlayer& owner = *ingredientItem->Owner();
    const IngredientItemDescription& ingredient = *ingredientItem->ingredientItemDescription;
    ZarvoAnalyticsEvent event(AnalyticsEventName::discardCollectable, &owner);
    event.AddParam(Parameter::collectibleName, ingredient.Name());
    if (const Description* storage = DescriptionDatabase::FindDescription(ingredient.storageId)) {
        event.AddParam(Parameter::storageName, storage->Name());
    }
    for (const auto& [storageId, parameter] : kReportedFills) {
        // A storage the player does not have is left out of the event rather than reported as 0.
        if (const auto* storage = Item::IngredientStorage::FindStorage(owner, storageId)) {
            event.AddParam(parameter, RoundToHundredths(storage->GetPercentageFull()));
        }
    }
    event.Send();
}

void InventoryEntry::OnDiscarded() {
    RefreshCount();
    // An entry may also stand outside any holder, and then only its own count is refreshed.
    auto* holder = Object()->GetInParents<InventoryEntryHolder>();
    if (!holder) {
        return;
    }
    if (!MainController::GetLocalPlayer()->OwnsItem(ingredientItem.Get())) {
        // Works on the local holder pointer from here on, because removing the entry can destroy
        // the object it sits on.
        holder->RemoveEntry(this);
    }
    holder->RefreshCapacity();
}

Item::StickerComponent* StickerInventoryEntry::GetStickerComponent() const {
    return ingredientItem->FindComponent<Item::StickerComponent>();
}

// Replaces the base rule entirely: what counts is a sticker component with discard loot, not the
// key collectible flag.
bool StickerInventoryEntry::CanDiscard() const {
    const Item::StickerComponent* sticker = GetStickerComponent();
    return sticker && sticker->stickerDescription->discardLoot;
}

void StickerInventoryEntry::OnDiscardClick() {
    StickerDiscardConfirmMenu::Create(this);
}

void StickerInventoryEntry::Discard() {
    LootRewards rewards;
    // CanDiscard runs first and proves the sticker component present, so the call through it
    // cannot meet null. A refused trade leaves the entry unchanged.
    if (!CanDiscard() || !GetStickerComponent()->TryDiscard(1, rewards)) {
        return;
    }
    for (LootReward* reward : rewards) {
        MainController::GetLocalPlayer()->ApplyLootReward(reward);
        // The icon starts from this entry's object, so it has to be created before OnDiscarded,
        // which may remove the entry.
        FlyIcon::CreateFromReward(reward, Object());
    }
    OnDiscarded();
}

void IngredientStorageProgressBar::DeclareFields(Fields& fields) {
    fields.Add("countBar", countBar);
    fields.Add("countLabel", countLabel);
}

void IngredientStorageProgressBar::SetIngredientStorage(Item::IngredientStorage* storage) {
    ingredientStorage = storage;
    RefreshCount(false);
}

void IngredientStorageProgressBar::RefreshCount(bool excludePendingItems) {
    // Before a storage is set, a refresh changes nothing.
    if (ingredientStorage) {
        ShowStorageFill(ingredientStorage->GetContainedItemCount(excludePendingItems), ingredientStorage->GetCapacity(),
                        *countLabel, *countBar);
    }
}

void ShowStorageFill(int count, int capacity, Label& label, LoadingBar& bar) {
    label.SetText(fmt::format("{}/{}", count, capacity));
    // The casts prevent integer division, which would turn 12 of 50 into 0 instead of 0.24.
    // Raising the divisor to at least 1 avoids dividing by zero, so an empty storage without
    // capacity gives 0.
    bar.SetProgress(static_cast<float>(count) / static_cast<float>(std::max(capacity, 1)));
}
