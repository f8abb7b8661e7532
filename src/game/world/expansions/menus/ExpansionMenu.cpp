/*
 * Fills a window with the price and lock state of one expansion area and carries out its purchase.
 * ShowExpansion stores the area before it activates the menu, because OnEnabled builds the
 * contents from that area and does nothing without it. The price entries report their refreshes to
 * RefreshBuyButton, which checks again whether the player can pay. A confirmed tap finds the menu
 * among the button's parents and calls BuyExpansion, which repeats the checks, pays, hands out
 * loot, tells the manager and leaves the menu.
 */
#include "game/world/expansions/menus/ExpansionMenu.h"

#include <algorithm>

#include "engine/physics/BoxCollider.h"
#include "engine/templates/Fields.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/LayoutGrid.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/Widget.h"
#include "game/analytics/GemSpendAnalyticsEvent.h"
#include "game/analytics/ZarvoAnalyticsEvent.h"
#include "game/foundation/localisation/LocalizationUtils.h"
#include "game/foundation/shell/MainController.h"
#include "game/foundation/utils/SceneObjectUtils.h"
#include "game/items/LocalPlayer.h"
#include "game/items/costs/CostGroupDescription.h"
#include "game/items/costs/ItemCostDescription.h"
#include "game/items/loot/LootDescription.h"
#include "game/items/loot/Lootable.h"
#include "game/items/rewards/Loots.h"
#include "game/items/rewards/Rewardlet.h"
#include "game/production/ingredients/IngredientItemDescription.h"
#include "game/quests/model/QuestTaskAction.h"
#include "game/server/journal/ValidationManager.h"
#include "game/server/records/LootNodes.h"
#include "game/ui/costs/CostEntry.h"
#include "game/world/expansions/ExpansionArea.h"
#include "game/world/expansions/ExpansionDescription.h"
#include "game/world/expansions/ExpansionItem.h"
#include "game/world/expansions/ExpansionManager.h"

namespace {

// Gives empty rewards when the expansion has no unlockLoot or no loot description comes from it,
// so the caller can use the result without a check.
LootRewards RollUnlockLoot(const ExpansionDescription& expansion) {
    const LootDescription* loot = expansion.unlockLoot ? expansion.unlockLoot->GetLootDescription() : nullptr;
    return loot ? loot->CreateLootRewards() : LootRewards();
}

}  // namespace

void ExpansionBuyButton::DeclareFields(Fields& fields) {
    DoubleConfirmButton::DeclareFields(fields);
    fields.Add("bgSprite", bgSprite);
    fields.Add("enableSpriteName", enableSpriteName);
    fields.Add("disableSpriteName", disableSpriteName);
}

void ExpansionBuyButton::SetEnable(bool enable) {
    bgSprite->SetSpriteName(enable ? enableSpriteName : disableSpriteName);
    // The collider is switched along with the sprite, so that a grey button cannot be hit by a
    // tap.
    Object()->Get<BoxCollider>()->SetEnabled(enable);
}

void ExpansionBuyButton::OnConfirm() {
    Object()->GetInParents<ExpansionMenu>()->BuyExpansion();
}

void ExpansionMenu::DeclareFields(Fields& fields) {
    fields.Add("costEntry", costEntry);
    fields.Add("descriptionLabel", descriptionLabel);
    fields.Add("costEntryGrid", costEntryGrid);
    fields.Add("buyButton", buyButton);
    fields.Add("lockedButton", lockedButton);
    fields.Add("lockedLabel", lockedLabel);
    fields.Add("toolTipBand", toolTipBand);
}

void ExpansionMenu::ShowExpansion(ExpansionArea& area) {
    expansionArea = &area;
    descriptionLabel->SetText(Utils::LocalizationUtils::Get(area.GetExpansionDescription().description));
    GetMenuBase()->Activate();
}

void ExpansionMenu::OnEnabled() {
    if (!expansionArea) {
        return;
    }
    // Old entries go first, so that enabling the menu again does not add a second set of prices to
    // the grid.
    RemoveEntries();
    ShowLock();
    CreateEntries();
    RefreshBuyButton();
}

void ExpansionMenu::ShowLock() {
    using namespace Utils::LocalizationUtils;
    const ExpansionDescription& expansion = expansionArea->GetExpansionDescription();
    // One of the two buttons is active at a time. The buy button's place is taken by the locked
    // one until the requirements are met, and its label names a level only if the expansion has
    // one.
    const bool isLocked = !expansion.AreUnlockRequirementsSatisfied();
    buyButton->SetActive(!isLocked);
    lockedButton->SetActive(isLocked);
    if (!isLocked) {
        return;
    }
    const std::optional<int> level = expansion.RequiredLevel();
    if (level) {
        SetTempReplacementText("level", *level);
    }
    lockedLabel->SetText(Get(level ? "LockedUntilLevel" : "Locked"));
}

void ExpansionMenu::CreateEntries() {
    const CostGroupDescription* price = expansionArea->GetExpansionDescription().Cost();
    // Only an item cost for an ingredient asks for the band: coins alone give false, coins and one
    // ingredient give true. A missing price also gives false, so the window is fitted before the
    // early return.
    FitToolTipBand(price && std::ranges::any_of(price->costs, [](const Ptr<CostDescription>& cost) {
                       const auto* itemCost = As<ItemCostDescription>(cost);
                       return itemCost && As<IngredientItemDescription>(itemCost->GetItemDescription()) != nullptr;
                   }));
    if (!price) {
        return;
    }
    LocalPlayer* player = MainController::GetLocalPlayer();
    for (CostDescription* cost : price->costs) {
        auto* entry = Instantiate<CostEntry>(costEntry, costEntryGrid->Object());
        entry->SetCostDescription(cost);
        entry->SetGemSpendEvent(Make<GemSpendAnalyticsEvent>(MainController::GetLocalPlayer(),
                                                             GemSpendGameAction::Other, GemSpendType::Other,
                                                             GemSpendGameFeature::Other));
        // The entries listen to the player's coins and cash, and the menu listens to the entries,
        // so the button is checked through them and needs no subscription to the player.
        entry->RefreshedEvent.Subscribe(this, &ExpansionMenu::RefreshBuyButton);
        player->CoinsUpdated.Subscribe(entry, &CostEntry::Refresh);
        player->CashUpdated.Subscribe(entry, &CostEntry::Refresh);
    }
    costEntryGrid->Reposition();
}

void ExpansionMenu::FitToolTipBand(bool needed) {
    auto* window = Object()->Get<Widget>();
    if (!window || !costEntryGrid) {
        return;
    }
    // The authored values are taken once, on the first call. Later calls would measure a window
    // that this method has already resized.
    if (!heightWithBand) {
        heightWithBand = window->Height();
        costsWithBand = costEntryGrid->Object()->LocalPosition();
    }
    // The words above stay at the top and the buttons at the bottom, so the prices rise by half of what the window
    // loses to keep as far from the buttons as before.
    const float band = needed ? 0 : toolTipBand;
    // With an authored height of 400 and a toolTipBand of 60, a price in coins gives a height of
    // 340 and lifts the prices by 30, while an ingredient brings back 400 and the old place. Both
    // start from the stored values, so repeated calls do not add up.
    window->SetHeight(*heightWithBand - band);
    costEntryGrid->Object()->SetLocalPosition(costsWithBand + Vec3(0, band / 2, 0));
}

void ExpansionMenu::RemoveEntries() {
    if (costEntryGrid) {
        Utils::SceneObjectUtils::DeactivateAndDestroyAllChildren(costEntryGrid->Object());
    }
}

void ExpansionMenu::RefreshBuyButton() {
    buyButton->SetEnable(AreNonCoinCostsSatisfied());
}

// The answer is the player's CanAffordItem for the expansion as a whole, and false while no area
// is set.
bool ExpansionMenu::AreNonCoinCostsSatisfied() const {
    return expansionArea && MainController::GetLocalPlayer()->CanAffordItem(&expansionArea->GetExpansionDescription());
}

void ExpansionMenu::BuyExpansion() {
    LocalPlayer* player = MainController::GetLocalPlayer();
    const Ptr<ExpansionItem> item = expansionArea ? expansionArea->GetExpansionItem() : nullptr;
    // An item that already has an owner ends here, so the same land is not paid for again.
    if (!item || item->Owner()) {
        return;
    }
    const ExpansionDescription& expansion = item->GetExpansionDescription();
    // The button shows only the state of its last refresh, so the requirements and the means are
    // checked once more at the moment of buying.
    if (!expansion.AreUnlockRequirementsSatisfied() || !player->CanAffordItem(&expansion)) {
        return;
    }
    ZarvoAnalyticsEvent event(AnalyticsEventName::purchaseExpansion, player);
    event.AddParam(AnalyticsEventParameter::expansionID, expansion.id);

    // The task's rewards are collected before the purchase is recorded, because the record
    // contains them.
    LootRewards rewards = ReportTaskAction(*player, QuestTaskAction::PurchaseExpansion);
    ValidationManager::Instance()->PurchaseExpansion(*item, item->ContainedItemsToAdd(),
                                                     Loots::WriteLootsNode(rewards));
    player->PurchaseItem(item, &event);

    const LootRewards loot = RollUnlockLoot(expansion);
    // Only the unlock loot is added as pending here. The task's rewards join it in the list for
    // the Rewardlets that appear at the sign.
    player->AddPendingLootRewards(loot);
    rewards.insert(rewards.end(), loot.begin(), loot.end());
    Rewardlet::CreateFromRewards(rewards, expansionArea->SignContainer());

    ExpansionManager* manager = ExpansionManager::Instance();
    // PurchaseItem was handed this event earlier, but it is sent only now, once the number of
    // expansions has been added.
    event.AddParam(AnalyticsEventParameter::expansionsOwned, static_cast<int>(manager->ExpansionItems().size()));
    event.Send();
    manager->OnExpansionAdded(*item);
    GetMenuBase()->BackToPreviousMenu();
}
