/*
 * Draws the slots of an open supply shed and handles the taps on them. The menu picks an entry
 * kind from the state of a box and hands the box over with SetResourcesBox. An ordered entry
 * counts down and then reports the delivery, and a supplied one gives out a unit per tap. An entry
 * does not change its own kind: the menu answers the shed's events by putting a new entry in the
 * slot.
 */
#include "game/production/supplyshed/menus/ResourcesBoxEntries.h"

#include <cmath>

#include "engine/templates/Fields.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/LayoutGrid.h"
#include "game/foundation/shell/MainController.h"
#include "game/foundation/time/DateTimeManager.h"
#include "game/foundation/time/TimeUtils.h"
#include "game/items/costs/CostGroupDescription.h"
#include "game/items/menus/StorageAlert.h"
#include "game/items/rewards/Rewardlet.h"
#include "game/items/storage/IngredientStorage.h"
#include "game/production/ingredients/IngredientItemDescription.h"
#include "game/production/supplyshed/SupplyShedComponent.h"
#include "game/production/supplyshed/SupplyShedDescription.h"
#include "game/production/supplyshed/menus/SupplyShedMenu.h"
#include "game/ui/costs/CostIcon.h"
#include "game/ui/menus/MenuUtils.h"

namespace {

// Clearing first keeps icons from piling up if an entry is given another box. The box must have an
// ingredient, as it is used unchecked.
void ShowIngredient(const ResourcesBox& box, SceneObject* container) {
    MenuUtils::Clear(container);
    box.Ingredient()->CreateIcon(container);
}

}  // namespace

void ResourcesBoxEntry::SetResourcesBox(ResourcesBox* box) {
    resourcesBox = box;
}

void ResourcesBoxOrderedEntry::DeclareFields(Fields& fields) {
    fields.Add("iconContainer", iconContainer);
    fields.Add("timeLabel", timeLabel);
    fields.Add("costIconContainer", costIconContainer);
    fields.Add("costLabel", costLabel);
}

void ResourcesBoxOrderedEntry::SetResourcesBox(ResourcesBox* box) {
    ResourcesBoxEntry::SetResourcesBox(box);
    ShowIngredient(*box, iconContainer);
    MenuUtils::SetPrice(box->GetSkipCost(NowUtc()), costIconContainer, costLabel);
    RefreshTimeAndCost();
    StartTask(WaitForDelivery());
}

void ResourcesBoxOrderedEntry::OnEnabled() {
    if (resourcesBox) {
        StartTask(WaitForDelivery());
    }
}

// Runs from OnFrame, but rewrites the labels only when the rounded-up seconds change: 12.9 and
// 12.1 both give 13, and 12.0 gives 12. Without a box, timeLeft equals currentTime, and the early
// return keeps the null box from being read further down.
void ResourcesBoxOrderedEntry::RefreshTimeAndCost() {
    const float timeLeft = resourcesBox ? std::ceil(resourcesBox->GetOrderTimeLeft(NowUtc())) : currentTime;
    if (timeLeft == currentTime) {
        return;
    }
    currentTime = timeLeft;
    timeLabel->SetText(Utils::TimeUtils::GetTimeStringInHoursOrMinutesOrSeconds(
        timeLeft, Utils::TimeUnitStringFormat::OneLetterAbbreviation));
    costLabel->SetText(std::to_string(resourcesBox->GetCashSkipCost(NowUtc())));
}

Task ResourcesBoxOrderedEntry::WaitForDelivery() {
    // The first check comes a frame later, so a box that is already complete is not reported from
    // within SetResourcesBox, while the menu is still creating this entry.
    do {
        co_await NextFrame();
    } while (!resourcesBox->IsCompleted(NowUtc()));
    resourcesBox->TriggerOrderCompleted(NowUtc());
}

Ptr<CostGroupDescription> ResourcesBoxSkipButton::GetCost() {
    CostDescription* skipCost = Box()->GetSkipCost(NowUtc());
    return skipCost ? Make<CostGroupDescription>(CostGroupDescription::Costs{skipCost}) : nullptr;
}

void ResourcesBoxSkipButton::OnSpendConfirm() {
    Box()->TrySkipOrderCooldown(*MainController::GetLocalPlayer(), NowUtc());
}

void ResourcesBoxSuppliedEntry::DeclareFields(Fields& fields) {
    fields.Add("iconContainer", iconContainer);
    fields.Add("itemCountLabel", itemCountLabel);
    fields.Operation("OnClick", &ResourcesBoxSuppliedEntry::OnClick);
}

void ResourcesBoxSuppliedEntry::SetResourcesBox(ResourcesBox* box) {
    ResourcesBoxEntry::SetResourcesBox(box);
    ShowIngredient(*box, iconContainer);
    RefreshCount();
}

void ResourcesBoxSuppliedEntry::RefreshCount() {
    itemCountLabel->SetText(std::to_string(resourcesBox->ItemCount()));
}

void ResourcesBoxSuppliedEntry::OnClick() {
    LocalPlayer& player = *MainController::GetLocalPlayer();
    auto* storage = Item::IngredientStorage::FindStorage(player, resourcesBox->GetResourcesStorageId());
    // A tap takes one unit, so room for one is enough. If no storage is found, the check is passed
    // over and TryCollectSupply decides.
    if (storage && !storage->HasCapacityLeft(1)) {
        Menus::storageAlert->Show(storage);
        return;
    }
    // Taking the last unit replaces this entry.
    const SupplyShedMenu* menu = Object()->GetInParents<SupplyShedMenu>();
    LootRewards rewards;
    if (!resourcesBox->TryCollectSupply(player, NowUtc(), rewards)) {
        return;
    }
    Rewardlet::CreateFromRewards(rewards, menu->GetResourcesBoxEntryByIndex(resourcesBox->slotId)->Object());
    if (resourcesBox->ItemCount() > 0) {
        RefreshCount();
    }
}

void SupplyShedUnlockSlotEntry::DeclareFields(Fields& fields) {
    SpendDoubleConfirmButton::DeclareFields(fields);
    fields.Add("costsGrid", costsGrid);
    fields.Add("singleCostIconTemplate", singleCostIconTemplate);
    fields.Add("multiCostIconTemplate", multiCostIconTemplate);
}

void SupplyShedUnlockSlotEntry::SetSupplyShed(SupplyShedComponent* shed) {
    supplyShedComponent = shed;
    const Ptr<CostGroupDescription> cost = GetCost();
    // Two or more costs use the multi-cost icon; a single cost, or none at the top level, uses the
    // other.
    const bool hasSeveral = cost && cost->costs.size() > 1;
    ZarvoMenuUtils::SetCostsToGrid(cost, costsGrid, hasSeveral ? multiCostIconTemplate : singleCostIconTemplate);
}

Ptr<CostGroupDescription> SupplyShedUnlockSlotEntry::GetCost() {
    const SupplyShedLevelDescription* next = supplyShedComponent->GetNextLevelDescription();
    return next ? next->cost : nullptr;
}

// The button is not redrawn here. The menu hears LevelUpEvent, adds entries for the new slots and
// calls SetSupplyShed again if there is a further level.
void SupplyShedUnlockSlotEntry::OnSpendConfirm() {
    supplyShedComponent->TryLevelUp();
}
