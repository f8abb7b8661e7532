/*
 * Offers the next capacity level of a storage and carries out the purchase. Show and OnEnabled
 * lead to RefreshUpgrade, which rebuilds the texts, the cost entries and the buy button from the
 * storage's current state. When a cost entry reports a change, only the texts and the button are
 * renewed. The buy button calls TryUpgrade, which picks the route by place and storage, and closes
 * the menu on success.
 */
#include "game/items/menus/InventoryUpgradeMenu.h"
#include "game/guilds/events/GuildEventManager.h"

#include <fmt/format.h>

#include "engine/templates/Fields.h"
#include "engine/widgets/Label.h"
#include "game/analytics/GemSpendAnalyticsEvent.h"
#include "game/foundation/localisation/LocalizationUtils.h"
#include "game/foundation/shell/MainController.h"
#include "game/foundation/shell/ZarvoConstants.h"
#include "game/foundation/time/DateTimeManager.h"
#include "game/items/LocalPlayer.h"
#include "game/items/costs/CostGroupDescription.h"
#include "game/items/menus/StorageAlert.h"
#include "game/items/storage/IngredientStorage.h"
#include "game/items/storage/IngredientStorageBuilding.h"
#include "game/items/storage/InventoryUpgradeAnimationGameAction.h"
#include "game/production/ingredients/IngredientStorageDescription.h"
#include "game/ui/costs/CostEntry.h"
#include "game/ui/menus/MenuBase.h"
#include "game/ui/menus/MenuUtils.h"

namespace Texts = Utils::LocalizationUtils;

void InventoryUpgradeMenu::DeclareFields(Fields& fields) {
    fields.Add("costEntryPrefab", costEntryPrefab);
    fields.Add("grid", grid);
    fields.Add("titleLabel", titleLabel);
    fields.Add("descriptionLabel", descriptionLabel);
    fields.Add("buttonLabel", buttonLabel);
    fields.Add("costEntrySpacing", costEntrySpacing);
    fields.Add("buyButton", buyButton);
    fields.Add("disabledBuyButton", disabledBuyButton);
}

void InventoryUpgradeMenu::Show(Item::IngredientStorage* storage, MenuBase* prevMenu) {
    // Stored before activation, since OnEnabled may run during it and needs the storage.
    ingredientStorage = storage;
    GetMenuBase()->Activate(prevMenu, true);
    // Covers a menu that was already active, which activation need not enable again.
    RefreshUpgrade();
}

void InventoryUpgradeMenu::OnEnabled() {
    // A dialog may have hidden it for a while.
    if (ingredientStorage) {
        RefreshUpgrade();
    }
}

void InventoryUpgradeMenu::OnDisabled() {
    MenuUtils::Clear(grid);
}

void InventoryUpgradeMenu::RefreshUpgrade() {
    RefreshTexts();
    MenuUtils::Clear(grid);
    const IngredientStorageUpgradeDescription* next = ingredientStorage->GetNextUpgrade();
    // At the top level, or for an upgrade without costs, the grid stays empty.
    if (next && next->costs) {
        // Centres the row on 0. For three costs at a spacing of 100, x starts at 100 * (1 - 3) / 2
        // = -100, and the entries land at -100, 0 and 100; a single cost lands at 0. The signed
        // std::ssize matters, as an unsigned size would wrap around when subtracted from 1.
        float x = costEntrySpacing * static_cast<float>(1 - std::ssize(next->costs->costs)) / 2;
        for (CostDescription* cost : next->costs->costs) {
            CreateCostEntry(cost)->Object()->SetLocalPosition({x, 0, 0});
            x += costEntrySpacing;
        }
    }
    RefreshBuyButton();
}

void InventoryUpgradeMenu::RefreshTexts() {
    const std::string name = Texts::Get(ingredientStorage->description->Name());
    // The title is optional, unlike the description and the button label, which are used
    // unchecked.
    if (titleLabel) {
        Texts::SetTempReplacementText(ID_STORAGE, name);
        titleLabel->SetText(Texts::Get(ID_STORAGE_UPGRADE));
    }
    const int capacity = ingredientStorage->GetCapacity();
    // Set outside the title's branch as well, so the name is in place even when there is no title.
    Texts::SetTempReplacementText(ID_STORAGE, name);
    descriptionLabel->SetText(fmt::format("{}: {}/{}", Texts::Get("CurrentStorage"),
                                          ingredientStorage->GetContainedItemCount(false), capacity));
    const IngredientStorageUpgradeDescription* next = ingredientStorage->GetNextUpgrade();
    // With no level left, the text falls back to the present capacity.
    Texts::SetTempReplacementText("capacity", next ? next->capacity : capacity);
    buttonLabel->SetText(Texts::Get("IncreaseStorageTo"));
}

CostEntry* InventoryUpgradeMenu::CreateCostEntry(CostDescription* cost) {
    // Each cost entry receives its own event, marked with the storage, so that gems spent through
    // it are attributed to this upgrade.
    const auto event =
        Make<GemSpendAnalyticsEvent>(MainController::GetLocalPlayer(), GemSpendGameAction::StorageUpgradePurchaseItems,
                                     GemSpendType::ProductionCapacity, GemSpendGameFeature::CoreLoop_Storage,
                                     GuildEventManager::GetActiveGuildEventLevel());
    event->AddParam(AnalyticsEventParameter::storageName, ingredientStorage->description->Name());
    auto* entry = Instantiate(costEntryPrefab, grid)->Get<CostEntry>();
    entry->SetGemSpendEvent(event);
    entry->SetCostDescription(cost);
    // Subscribed last, so a refresh raised while the entry is being set up does not reach this
    // menu.
    entry->RefreshedEvent.Subscribe(this, &InventoryUpgradeMenu::OnCostEntryRefreshed);
    return entry;
}

void InventoryUpgradeMenu::RefreshBuyButton() {
    // Stricter than GetNextUpgrade: a next level can exist, and be shown with its costs, while the
    // disabled button is still the one on display.
    const bool canBuy = ingredientStorage->GetEligibleNextUpgrade() != nullptr;
    buyButton->SetActive(canBuy);
    disabledBuyButton->SetActive(!canBuy);
}

// Leaves the grid alone. Calling RefreshUpgrade instead would clear the very entry whose event is
// being handled.
void InventoryUpgradeMenu::OnCostEntryRefreshed() {
    RefreshTexts();
    RefreshBuyButton();
    if (auto* alert = Object()->Get<StorageAlert>()) {
        alert->OnCostEntryButtonClick();
    }
}

// A failed purchase leaves the menu open, with its costs still in view.
void InventoryUpgradeMenu::TryUpgrade() {
    if (TryBuyLevel(NowUtc())) {
        GetMenuBase()->Deactivate();
    }
}

// Chooses between two ways to upgrade. At home, a storage other than the raw one goes through its
// building, if one is found. The raw storage, a visit to a friend or a missing building goes
// straight to the storage.
bool InventoryUpgradeMenu::TryBuyLevel(DateTime now) {
    const bool isAtHome = !MainController::IsVisitingFriend();
    const bool isMemory = ingredientStorage->description->id == ZarvoConstants::RAW_STORAGE_ID;
    LootRewards rewards;
    if (isAtHome && !isMemory) {
        if (auto* building = IngredientStorageBuildingLocal::FindIngredientStorageBuilding(ingredientStorage)) {
            // The rewards are not applied here after this call, so on this route handling them
            // falls to the building.
            return building->TryUpgrade(now, rewards);
        }
    }
    // Nothing has been granted when this fails, so leaving early loses no reward.
    if (!ingredientStorage->TryToUpgrade(now, rewards)) {
        return false;
    }
    // Once the animation is queued with the rewards, they must not be applied below too, or the
    // player would get them twice.
    if (isAtHome && isMemory && TryQueueInventoryUpgradeAnimation(rewards)) {
        return true;
    }
    // No scene will show them.
    for (LootReward* reward : rewards) {
        // Reached during a visit, without a building, or when no animation could be queued. They
        // go to the storage's owner.
        ingredientStorage->Owner()->ApplyLootReward(reward);
    }
    return true;
}

void InventoryUpgradeBuyButton::DeclareFields(Fields& fields) {
    fields.Operation("OnClick", &InventoryUpgradeBuyButton::OnClick);
}

void InventoryUpgradeBuyButton::OnClick() {
    // Needs an InventoryUpgradeMenu among its parents, as the result is used unchecked.
    Object()->GetInParents<InventoryUpgradeMenu>()->TryUpgrade();
}
