/*
 * Explains why a building cannot be had yet, and sells single-purchase items from within their
 * cell. LockedBuildingEntry looks for missing items, then for an unmet player level, then for a
 * count limit, and hides what it has no reason to show. For a single purchase, the button's
 * confirmation finds the entry above it and calls Buy, which makes the purchase with its
 * analytics, gathers quest rewards, journals both together and then updates the menu, the panel
 * and the event listeners.
 */
#include "game/market/shop/cells/LockedShopEntries.h"

#include <optional>

#include "engine/templates/Fields.h"
#include "engine/widgets/Label.h"
#include "game/analytics/AnalyticsEventUtils.h"
#include "game/analytics/GemSpendAnalyticsEvent.h"
#include "game/analytics/ZarvoAnalyticsEvent.h"
#include "game/foundation/shell/MainController.h"
#include "game/foundation/time/DateTimeManager.h"
#include "game/gamedata/requirements/RequirementGroup.h"
#include "game/gamedata/requirements/kinds/ItemCountBasedRequirement.h"
#include "game/items/LocalPlayer.h"
#include "game/items/costs/CostGroupDescription.h"
#include "game/items/rewards/Loots.h"
#include "game/items/rewards/Rewardlet.h"
#include "game/market/shop/ShopMenu.h"
#include "game/market/shop/cells/UnlockedBuildingEntry.h"
#include "game/market/shop/panels/ShopPanel.h"
#include "game/quests/GameEventManager.h"
#include "game/quests/model/QuestTaskAction.h"
#include "game/server/journal/ValidationManager.h"
#include "game/server/records/LootNodes.h"
#include "game/world/buildings/BuildingItemDescription.h"

using Requirements::ItemCountBasedRequirement;

void LockedBuildingEntry::DeclareFields(Fields& fields) {
    LockedShopEntry::DeclareFields(fields);
    fields.Add("countLabel", countLabel);
}

void LockedBuildingEntry::SetShopItemDescription(ShopItemDescription* item) {
    LockedShopEntry::SetShopItemDescription(item);
    // Done before the level check, because an unmet level ends the method early and the list of
    // missing items must be written by then.
    const bool needsItems = TrySetSpecificItemsRequirement();
    countLabel->SetActive(false);
    if (TrySetPlayerLevelRequirement()) {
        return;
    }

    // An empty text is the sign, tested below, that the count limit had nothing to say. Text left
    // from an earlier item would pass for a reason.
    levelRequirementLabel->SetText("");
    if (const ItemCountBasedRequirement* limit = FindCountLimit()) {
        ShowCountLimit(*limit);
    }
    if (levelRequirementLabel->Text().empty()) {
        levelRequirementLabel->SetActive(false);
        // Missing items are a reason of their own, so the padlock stays for them even without a
        // level text.
        if (!needsItems) {
            lockIcon->SetActive(false);
        }
    }
}

const ItemCountBasedRequirement* LockedBuildingEntry::FindCountLimit() const {
    const auto* building = As<BuildingItemDescription>(shopItemDescription);
    // A limit among the building's place requirements wins over one among the item's own
    // requirements. Either group may be null and is then skipped.
    for (const auto* group :
         {building ? building->PlaceRequirements() : nullptr, shopItemDescription->GetRequirements()}) {
        if (const auto* limit = group ? group->FindRequirement<ItemCountBasedRequirement>() : nullptr) {
            return limit;
        }
    }
    return nullptr;
}

void LockedBuildingEntry::ShowCountLimit(const ItemCountBasedRequirement& limit) {
    const int held = limit.GetItemCount();
    const Requirements::PlayerLevelRequirement* next = limit.GetPlayerLevelRequirement(held);
    // A description text given with the limit goes before the level texts. Otherwise, with 2 held
    // and the next step at level 12, the label names level 12 for the next one; with none held and
    // an unmet step at level 5, it asks for level 5. If no branch applies, the text stays empty
    // and the caller hides the label.
    if (limit.descriptionText) {
        levelRequirementLabel->SetText(limit.GetDescriptionText());
    } else if (next && held > 0) {
        SetLevelText("Next one at Level level", next->level);
    } else if (next && !next->IsSatisfied()) {
        SetLevelText("Reach Level level", next->level);
    }
    // A player who holds at least one sees the count in place of the padlock.
    if (held > 0) {
        UnlockedBuildingEntry::ShowCount(*countLabel, limit);
        lockIcon->SetActive(false);
    }
}

void LockedSinglePurchaseItemEntry::DeclareFields(Fields& fields) {
    LockedShopEntry::DeclareFields(fields);
    fields.Add("buyButton", buyButton);
}

void LockedSinglePurchaseItemEntry::SetShopItemDescription(ShopItemDescription* item) {
    LockedShopEntry::SetShopItemDescription(item);
    const bool needsLevel = TrySetPlayerLevelRequirement();
    // The button and the padlock exclude each other: the item can be bought here as soon as the
    // level is reached.
    buyButton->SetActive(!needsLevel);
    levelRequirementLabel->SetActive(needsLevel);
    lockIcon->SetActive(needsLevel);
}

Item::BaseItem* LockedSinglePurchaseItemEntry::PurchaseAndReport() {
    using Parameter = AnalyticsEventParameter;
    LocalPlayer* player = MainController::GetLocalPlayer();
    ShopItemDescription* description = shopItemDescription;

    // The purchase takes a single analytics event. With a cash cost that is the gem event, and the
    // decor event copies the spent amounts from it afterwards; without one, the decor event goes
    // into the purchase itself. The optional thus also records which of the two ways was taken.
    std::optional<GemSpendAnalyticsEvent> gemEvent;
    Item::BaseItem* item = nullptr;
    if (description->GetCashCost() > 0) {
        gemEvent.emplace(player, GemSpendGameAction::BuyDecorItem, GemSpendType::Item, GemSpendGameFeature::Decoration);
        gemEvent->AddParam(Parameter::decorName, description->Name());
        item = player->PurchaseItem(description, &*gemEvent);
    }

    ZarvoAnalyticsEvent event(AnalyticsEventName::purchaseDecorItem, player);
    event.AddParam(Parameter::decorName, description->Name());
    event.AddParam(Parameter::decorCategory, EnumName(description->category));
    event.AddParam(Parameter::decorSubCategory, EnumName(description->subcategory));
    event.AddParam(Parameter::itemID, description->id);
    AnalyticsEventUtils::AddShopItemDateParams(event, *description, NowUtc());
    if (!gemEvent) {
        item = player->PurchaseItem(description, &event);
    }
    // Leaves before either event is sent, so a failed purchase goes unreported.
    if (!item) {
        return nullptr;
    }

    if (gemEvent) {
        for (const Parameter spent :
             {Parameter::spentCoins, Parameter::spentEarnedGems, Parameter::spentPurchasedGems}) {
            event.CopyNullCheckedParamFrom(spent, *gemEvent);
        }
        event.CopyProductsSpentFrom(*gemEvent);
        gemEvent->Send();
    }
    event.Send();
    return item;
}

void LockedSinglePurchaseItemEntry::Buy() {
    Item::BaseItem* item = PurchaseAndReport();
    if (!item) {
        return;
    }
    // The quest action is reported before journalling, because the rewards it yields are written
    // into the same PurchaseItems call. Without rewards the node is null.
    const LootRewards questRewards =
        ReportTaskAction(*MainController::GetLocalPlayer(), QuestTaskAction::PurchaseBuildingItem, {item});
    const Ptr<LootsNode> rewardsNode = questRewards.empty() ? nullptr : Loots::WriteLootsNode(questRewards);
    ValidationManager::Instance()->PurchaseItems(shopItemDescription->id, 1, {item}, rewardsNode);
    Rewardlet::CreateFromRewards(questRewards, Object());

    Menus::shopMenu->IncreaseCollectiblesBoughtAmount(item);
    Object()->GetInParents<ShopPanel>()->RefreshEntry(shopItemDescription);
    GameEventManager::Instance()->NotifySinglePurchaseBuildingItemPurchased(item);
}

// The button has to sit beneath a LockedSinglePurchaseItemEntry whose item is already set, since
// the entry is used here without a null check.
Ptr<CostGroupDescription> LockedSinglePurchaseItemBuyButton::GetCost() {
    return Object()->GetInParents<LockedSinglePurchaseItemEntry>()->GetShopItemDescription()->Cost();
}

void LockedSinglePurchaseItemBuyButton::OnSpendConfirm() {
    Object()->GetInParents<LockedSinglePurchaseItemEntry>()->Buy();
}
