/*
 * Shows one product's mastery progress and lets the player buy its next level. Show stores the
 * product and activates the menu, and Refresh then picks between the progress bar, the upgrade
 * button and the top level notice. The upgrade button finds this menu among its parents, asks it
 * for the price and calls TryUpgrade once the spending is confirmed. Level entries report taps
 * here, and the menu remembers which one is selected.
 */
#include "game/production/products/menus/ProductMasteryInfoMenu.h"

#include "engine/scene/SceneObject.h"
#include "engine/templates/Fields.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/LayoutGrid.h"
#include "engine/widgets/ProgressBar.h"
#include "game/foundation/localisation/LocalizationUtils.h"
#include "game/items/costs/AmountCostDescription.h"
#include "game/items/costs/CostGroupDescription.h"
#include "game/production/foodbuildings/menus/FoodBuildingProductCostEntry.h"
#include "game/production/products/MasteryGameActions.h"
#include "game/production/products/ProductItem.h"
#include "game/production/products/menus/ProductMasteryStar.h"
#include "game/production/products/menus/ProductMenuUtils.h"
#include "game/quests/actions/GameActionQueue.h"
#include "game/ui/menus/MenuUtils.h"

namespace Texts = Utils::LocalizationUtils;

void ProductMasteryInfoMenu::DeclareFields(Fields& fields) {
    ProductLevelsMenu::DeclareFields(fields);
    fields.Add("productNameLabel", productNameLabel);
    fields.Add("levelInfoLabel", levelInfoLabel);
    fields.Add("progressBarContainer", progressBarContainer);
    fields.Add("progressBar", progressBar);
    fields.Add("progressLabel", progressLabel);
    fields.Add("levelMaxContainer", levelMaxContainer);
    fields.Add("upgradeButtonContainer", upgradeButtonContainer);
    fields.Add("costGrid", costGrid);
    fields.Add("costEntryPrefab", costEntryPrefab);
}

// The item is stored before activation because the refresh in OnEnabled and OnStarted reads it.
void ProductMasteryInfoMenu::Show(ProductItem* item) {
    productItem = item;
    GetMenuBase()->Activate();
}

// Until OnStarted has run this does nothing, which leaves the first refresh to OnStarted. Later
// activations refresh from here.
void ProductMasteryInfoMenu::OnEnabled() {
    if (started) {
        Refresh();
    }
}

void ProductMasteryInfoMenu::OnStarted() {
    started = true;
    Refresh();
}

// Without a product there is nothing to show, so the menu is left as it is.
void ProductMasteryInfoMenu::Refresh() {
    if (!productItem) {
        return;
    }
    productNameLabel->SetText(Texts::Get(productItem->description->Name()));
    ShowProduct();
    // ShowProduct has just replaced the entries, so the remembered one belongs to the old row and
    // must be forgotten. The improvement text goes with it, as no entry is selected now.
    selectedLevelInfoEntry = nullptr;
    levelInfoLabel->SetActive(false);

    // The bar is for a product that has a next level but too little experience for it. With enough
    // experience the button and its price take the bar's place.
    const bool isAtTop = !productItem->GetNextLevelDescription();
    const bool isReady = productItem->HasEnoughExpToLevelUp();
    levelMaxContainer->SetActive(isAtTop);
    progressBarContainer->SetActive(!isAtTop && !isReady);
    upgradeButtonContainer->SetActive(isReady);
    if (isReady) {
        RefreshPrice();
    } else if (!isAtTop) {
        // The amount has to be set before the text is fetched, since fetching fills in the
        // placeholder.
        Texts::SetTempReplacementText(ID_AMOUNT, productItem->GetExpToNextLevel());
        progressLabel->SetText(Texts::Get(ID_PRODUCT_MASTERY_INFO_NEXT_STAR));
        progressBar->SetValue(productItem->GetProgressToNextLevel());
    }
}

// A null price leaves the grid empty, and the old entries are cleared either way.
void ProductMasteryInfoMenu::RefreshPrice() {
    MenuUtils::Clear(costGrid->Object());
    if (const CostGroupDescription* price = GetUpgradeCost()) {
        for (AmountCostDescription* cost : DescriptionsOf<AmountCostDescription>(price->costs)) {
            Instantiate<FoodBuildingProductAmountCostEntry>(costEntryPrefab, costGrid->Object())->SetCost(cost);
        }
    }
    costGrid->Reposition();
}

CostGroupDescription* ProductMasteryInfoMenu::GetUpgradeCost() const {
    const ProductLevelDescription* next = productItem->GetNextLevelDescription();
    return next ? next->cost.Get() : nullptr;
}

// A refused level-up changes nothing in the menus.
void ProductMasteryInfoMenu::TryUpgrade() {
    if (!productItem->TryLevelUp()) {
        return;
    }
    using Announcement = CreateProductLevelUnlockMenuGameActionDescription;
    // The queue may still hold the announcement that this level can be bought. It is out of date
    // now, so it is removed, while those for other products stay.
    GameActionQueue::Instance()->RemoveActions<Announcement>(
        [this](const Announcement& queued) { return queued.productItem == productItem; });
    Menus::productLevelUpMenu->Show(productItem, GetMenuBase());
}

// Deselects the previous entry but does not select the new one: the entry does that itself after
// this call. A second tap on the same entry therefore leaves it selected.
void ProductMasteryInfoMenu::OnProductLevelInfoEntryCliked(ProductLevelInfoEntry* entry) {
    if (selectedLevelInfoEntry) {
        selectedLevelInfoEntry->SetSelected(false);
    }
    selectedLevelInfoEntry = entry;
    const OptionalText text =
        ProductMenuUtils::CreateLevelImprovementText(*productItem->productDescription, entry->LevelIndex());
    levelInfoLabel->SetActive(text.has_value());
    levelInfoLabel->SetText(text.value_or(""));
}

// The button has to sit somewhere below a ProductMasteryInfoMenu, from which it takes the price.
Ptr<CostGroupDescription> MasteryUpgradeButton::GetCost() {
    return Object()->GetInParents<ProductMasteryInfoMenu>()->GetUpgradeCost();
}

void MasteryUpgradeButton::OnSpendConfirm() {
    Object()->GetInParents<ProductMasteryInfoMenu>()->TryUpgrade();
}
