/*
 * Fills the entries around the social workstation: helpers with the product they offer, products
 * in the queue, and the buttons that buy a queue slot or skip the active product. Most entries get
 * their data through a setter and redraw from it; derived setters call the base first, because it
 * fills fields they go on to read. Helper clicks return to the owner through a stored callback.
 * Purchases run through GetCost and OnSpendConfirm instead. Time left and skip cost are polled on
 * each frame.
 */
#include "game/social/workstation/SocialCollectibleEntries.h"

#include "engine/scene/SceneObject.h"
#include "engine/templates/Fields.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/LayoutGrid.h"
#include "game/analytics/GemSpendAnalyticsEvent.h"
#include "game/foundation/localisation/LocalizationUtils.h"
#include "game/foundation/shell/MainController.h"
#include "game/foundation/time/DateTimeManager.h"
#include "game/foundation/time/TimeUtils.h"
#include "game/gamedata/descriptions/DescriptionDatabase.h"
#include "game/guilds/events/GuildEventManager.h"
#include "game/items/LocalPlayer.h"
#include "game/items/costs/AmountCostDescription.h"
#include "game/items/costs/CostGroupDescription.h"
#include "game/items/costs/ItemCostDescription.h"
#include "game/production/foodbuildings/menus/FoodBuildingProductCostEntry.h"
#include "game/server/records/SocialNodes.h"
#include "game/social/portraits/UserBadge.h"
#include "game/social/relationships/RelationshipItem.h"
#include "game/social/workstation/SocialCollectibleManager.h"
#include "game/social/workstation/SocialProduct.h"
#include "game/social/workstation/SocialWorkstationItem.h"
#include "game/ui/costs/CostIcon.h"
#include "game/ui/menus/MenuUtils.h"

namespace {

constexpr int kTimeUnits = 3;

// Looked up anew on each call, so the skip button holds no workstation of its own. Callers must
// expect null, as there may be no manager.
SocialWorkstationItem* TheWorkstation() {
    SocialCollectibleManager* manager = SocialCollectibleManager::Instance();
    return manager ? manager->socialWorkstationItem() : nullptr;
}

// The seconds that the bond with this user takes off a production time; 0 when there is no player
// or no relationship item.
float BenefitFor(const std::string& userId) {
    const LocalPlayer* player = MainController::GetLocalPlayer();
    const RelationshipItem* relationships = player ? player->FindItemWithType<RelationshipItem>() : nullptr;
    return relationships ? relationships->GetRelationshipBenefitSeconds(userId) : 0;
}

void ReplaceIcon(SceneObject* container, const SocialProductDescription* product) {
    if (!container) {
        return;
    }
    // Cleared even when the product is null, so an entry that is used again does not go on showing
    // its former icon.
    MenuUtils::Clear(container);
    if (product) {
        MenuUtils::SetUILayer(product->CreateIcon(container));
    }
}

}  // namespace

// Helper entries.

void SocialProductBaseHelperEntry::DeclareFields(Fields& fields) {
    fields.Add("iconContainer", iconContainer);
    fields.Operation("OnClick", &SocialProductBaseHelperEntry::OnClick);
}

void SocialProductBaseHelperEntry::SetSocialProductHelperNode(SocialProductHelperNode* node, ClickCallback callback) {
    socialProductHelperNode = node;
    clickCallback = std::move(callback);
    // Null without a node. The selected entry builds its costs and labels from this field, so it
    // has to be set before that work begins.
    socialProductDescription =
        node ? DescriptionDatabase::FindDescription<SocialProductDescription>(node->productId) : nullptr;
    ReplaceIcon(iconContainer, socialProductDescription);
}

void SocialProductBaseHelperEntry::OnClick() {
    if (clickCallback) {
        // Hands over the entry itself, so that one callback can serve several entries and still
        // tell which was clicked.
        clickCallback(this);
    }
}

void SocialProductSelectedHelperEntry::DeclareFields(Fields& fields) {
    SocialProductBaseHelperEntry::DeclareFields(fields);
    fields.Add("amountCostEntryPrefab", amountCostEntryPrefab);
    fields.Add("ingredientEntryPrefab", ingredientEntryPrefab);
    fields.Add("ingredientsGrid", ingredientsGrid);
    fields.Add("amountLabel", amountLabel);
    fields.Add("durationLabel", durationLabel);
    fields.Add("productNameLabel", productNameLabel);
    fields.Add("produceButton", produceButton);
}

void SocialProductSelectedHelperEntry::SetSocialProductHelperNode(SocialProductHelperNode* node,
                                                                  ClickCallback callback) {
    // Has to come first, since it resolves socialProductDescription for the lines below. The
    // callback is moved away here and must not be used afterwards.
    SocialProductBaseHelperEntry::SetSocialProductHelperNode(node, std::move(callback));
    // Emptied together with the grid, so the list does not keep entries of the product shown
    // before.
    costEntries.clear();
    const SocialProductDescription* product = socialProductDescription;
    if (ingredientsGrid) {
        MenuUtils::Clear(ingredientsGrid->Object());
        if (product && product->cost) {
            for (CostDescription* cost : product->cost->costs) {
                // Item costs and amount costs each have their own prefab; a cost of another kind
                // gets no entry.
                if (auto* itemCost = As<ItemCostDescription>(cost)) {
                    auto* entry = Instantiate<FoodBuildingProductIngredientEntry>(ingredientEntryPrefab,
                                                                                  ingredientsGrid->Object());
                    entry->SetCost(itemCost);
                    costEntries.emplace_back(entry);
                } else if (auto* amountCost = As<AmountCostDescription>(cost)) {
                    auto* entry = Instantiate<FoodBuildingProductAmountCostEntry>(amountCostEntryPrefab,
                                                                                  ingredientsGrid->Object());
                    entry->SetCost(amountCost);
                    costEntries.emplace_back(entry);
                }
            }
        }
        // Stands outside the product check, so a grid that has just been emptied is laid out again
        // too.
        ingredientsGrid->Reposition();
    }
    // The labels need both the product and the helper's user id, while the grid above is cleared
    // even without them.
    if (!product || !node) {
        return;
    }
    if (durationLabel) {
        // Held at 0 from below: if a product takes 60 seconds and the bond takes off 90, the
        // difference of -30 is shown as 0.
        const float seconds = std::max(product->GetDurationMinusBenefits(BenefitFor(node->userId.value_or(""))), 0.0F);
        durationLabel->SetText(Utils::TimeUtils::GetTimeStringInHoursOrMinutesOrSeconds(
            seconds, Utils::TimeUnitStringFormat::OneLetterAbbreviation));
    }
    if (amountLabel) {
        const std::vector<ItemDescription*> items = product->GetLootItemDescriptions();
        const LocalPlayer* player = MainController::GetLocalPlayer();
        // The label has room for one number, the amount the player already owns. With loot of two
        // kinds, or of none, it would have no single item to count, so it is hidden.
        const bool oneKind = items.size() == 1 && player;
        amountLabel->Object()->SetActive(oneKind);
        if (oneKind) {
            amountLabel->SetText(std::to_string(player->GetItemCount(items.front()->id)));
        }
    }
    if (productNameLabel) {
        productNameLabel->SetText(Utils::LocalizationUtils::Get(product->Name()));
    }
}

void SocialProductSelectedHelperEntry::OnClick() {
    if (isProductionButtonEnabled) {
        SocialProductBaseHelperEntry::OnClick();
    }
}

// Blocks the click only; nothing about the button's look changes here. Giving the entry another
// node does not lift the block.
void SocialProductSelectedHelperEntry::DisableProduceButton() {
    isProductionButtonEnabled = false;
}

void SocialProductQueuedHelperEntry::DeclareFields(Fields& fields) {
    fields.Add("iconContainer", iconContainer);
}

void SocialProductQueuedHelperEntry::SetSocialProduct(SocialProduct* product) {
    ReplaceIcon(iconContainer, product ? product->socialProductDescription.Get() : nullptr);
    if (iconContainer) {
        // Comes after the icon has been made, because the colour goes to the widgets that are in
        // the container at that moment.
        MenuUtils::SetChildrenWidgetColors(iconContainer, spriteColor);
    }
}

// Queue entries.

void SocialWorkstationBaseQueueEntry::DeclareFields(Fields& fields) {
    fields.Add("iconContainer", iconContainer);
    fields.Add("playerPortrait", playerPortrait);
}

void SocialWorkstationBaseQueueEntry::SetSocialProduct(SocialWorkstationItem* workstation, SocialProduct* product) {
    socialWorkstation = workstation;
    socialProduct = product;
    if (playerPortrait && product) {
        playerPortrait->SetUserId(product->userId);
    }
    ReplaceIcon(iconContainer, product ? product->socialProductDescription.Get() : nullptr);
}

void SocialWorkstationActiveQueueEntry::DeclareFields(Fields& fields) {
    SocialWorkstationBaseQueueEntry::DeclareFields(fields);
    fields.Add("durationLabel", durationLabel);
    fields.Add("skipCostIconContainer", skipCostIconContainer);
    fields.Add("skipCostLabel", skipCostLabel);
    fields.Add("skipQueueButton", skipQueueButton);
}

void SocialWorkstationActiveQueueEntry::SetSocialProduct(SocialWorkstationItem* workstation, SocialProduct* product) {
    SocialWorkstationBaseQueueEntry::SetSocialProduct(workstation, product);
    // Fills the label at once, without waiting for the next frame.
    RefreshTime();
}

void SocialWorkstationActiveQueueEntry::OnFrame() {
    RefreshTime();
}

void SocialWorkstationActiveQueueEntry::RefreshTime() {
    if (!socialProduct || !durationLabel) {
        return;
    }
    // A product that reports no time left counts as 0.
    const float left = socialProduct->GetTimeLeft(NowUtc()).value_or(0);
    // This runs on each frame, so the text is formatted and set only when the value differs from
    // the one shown last.
    if (left != previousTimeLeft) {
        previousTimeLeft = left;
        durationLabel->SetText(TimeFormatUtils::FormatTime(left, kTimeUnits, false, true,
                                                           Utils::TimeUnitStringFormat::OneLetterAbbreviation));
    }
}

void SocialWorkstationExpandQueueEntry::DeclareFields(Fields& fields) {
    SpendDoubleConfirmButton::DeclareFields(fields);
    fields.Add("entryGrid", entryGrid);
    fields.Add("singleCostIconPrefab", singleCostIconPrefab);
    fields.Add("multiCostIconPrefab", multiCostIconPrefab);
}

void SocialWorkstationExpandQueueEntry::Setup(SocialWorkstationItem* workstation, std::function<void()> callback) {
    socialWorkstationItem = workstation;
    queueSlotBoughtCallback = std::move(callback);
    // Without a workstation or a price for another slot, the grid is left as it is.
    const CostGroupDescription* price = workstation ? workstation->GetNextQueueSlotCost() : nullptr;
    if (entryGrid && price) {
        ZarvoMenuUtils::SetCostsToGrid(price, entryGrid,
                                       price->costs.size() > 1 ? multiCostIconPrefab : singleCostIconPrefab);
    }
}

Ptr<CostGroupDescription> SocialWorkstationExpandQueueEntry::GetCost() {
    // Asked again instead of kept from Setup: once a slot has been bought, a stored price would
    // still be that of the former slot.
    return socialWorkstationItem ? socialWorkstationItem->GetNextQueueSlotCost() : nullptr;
}

void SocialWorkstationExpandQueueEntry::OnSpendConfirm() {
    // The order matters: the purchase is tried first, and the callback runs only if it succeeded.
    // A missing callback does not prevent the purchase.
    if (socialWorkstationItem && socialWorkstationItem->TryBuyQueueSlot() && queueSlotBoughtCallback) {
        queueSlotBoughtCallback();
    }
}

void SocialWorkstationSkipQueueButton::DeclareFields(Fields& fields) {
    SpendDoubleConfirmButton::DeclareFields(fields);
    fields.Add("costIconContainer", costIconContainer);
    fields.Add("costLabel", costLabel);
}

void SocialWorkstationSkipQueueButton::OnEnabled() {
    // Puts a cost in place before the first frame, so the button does not open with an empty
    // price.
    RefreshCost();
}

void SocialWorkstationSkipQueueButton::OnFrame() {
    RefreshCost();
}

void SocialWorkstationSkipQueueButton::RefreshCost() {
    const SocialWorkstationItem* workstation = TheWorkstation();
    CostDescription* cost = workstation ? workstation->GetActiveProductSkipCost(NowUtc()) : nullptr;
    // Compares the cost objects and not their amounts, so the price is drawn again only when the
    // workstation returns another object. A null answer changes nothing here.
    if (cost && cost != skipCost) {
        skipCost = cost;
        MenuUtils::SetPrice(cost, costIconContainer, costLabel);
    }
}

Ptr<CostGroupDescription> SocialWorkstationSkipQueueButton::GetCost() {
    // Wraps the single cost in a new group, the form in which GetCost has to return it. The result
    // is null until RefreshCost has found a first cost.
    return skipCost ? Make<CostGroupDescription>(CostGroupDescription::Costs{skipCost}) : nullptr;
}

void SocialWorkstationSkipQueueButton::OnSpendConfirm() {
    if (SocialWorkstationItem* workstation = TheWorkstation()) {
        // Uses the time of the confirmation, not that of the last refresh, so the workstation
        // judges the product as it stands now.
        workstation->TrySkipSocialProduct(NowUtc());
    }
}
