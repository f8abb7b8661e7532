/*
 * Drives the slots of the market's stalls, namely the player's own, another player's and the
 * default character's, along with the icons that fly and the bounce that follows a deal. A slot is
 * filled by SetSale or a Show method, which decides its state and the groups that are visible, and
 * its button handlers test the stored data again before they act. A deal changes the slot at once
 * and goes to TradingManager or MarketNpcItem; for trades between players the server's answer is
 * dealt with elsewhere. The icon and the bounce come from the menu, and each has to be given its
 * data before it is started.
 */
#include "game/market/trading/menus/SaleEntries.h"

#include <string>

#include "engine/physics/BoxCollider.h"
#include "engine/scene/SceneObject.h"
#include "engine/templates/Fields.h"
#include "engine/templates/Template.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "game/accounts/platforms/GameUser.h"
#include "game/accounts/platforms/SocialPlatformManager.h"
#include "game/accounts/socialnetwork/FacebookSocialPlatformManager.h"
#include "game/analytics/GemSpendAnalyticsEvent.h"
#include "game/foundation/localisation/LocalizationUtils.h"
#include "game/foundation/shell/MainController.h"
#include "game/foundation/utils/SceneObjectUtils.h"
#include "game/gamedata/descriptions/DescriptionDatabase.h"
#include "game/gamedata/requirements/PlayerLevelRequirement.h"
#include "game/items/LocalPlayer.h"
#include "game/items/ResourceType.h"
#include "game/items/costs/CashCostDescription.h"
#include "game/items/costs/CostGroupDescription.h"
#include "game/items/menus/StorageAlert.h"
#include "game/items/storage/IngredientStorage.h"
#include "game/market/trading/MarketNpcBuyersDescription.h"
#include "game/market/trading/MarketNpcItem.h"
#include "game/market/trading/MarketSettingsDescription.h"
#include "game/market/trading/MarketView.h"
#include "game/market/trading/TradingManager.h"
#include "game/market/trading/menus/CreateSaleMenu.h"
#include "game/market/trading/menus/MarketMenu.h"
#include "game/monetization/menus/NotEnoughResourcesMenu.h"
#include "game/production/ingredients/IngredientItemDescription.h"
#include "game/quests/GameEventManager.h"
#include "game/server/records/MarketNodes.h"
#include "game/social/neighbours/NpcDatabase.h"
#include "game/social/portraits/UserBadge.h"
#include "game/ui/flying/FlyIcon.h"
#include "game/ui/flying/FlyTargets.h"
#include "game/ui/menus/MenuUtils.h"
#include "game/ui/menus/TabbedPanelMenu.h"

namespace {

// Flown by MarketFlyingIcon when it was given no goods, as when a sold slot pays out.
constexpr const char* kCoinIcon = "UI/icons/CoinIcon";

/// Where goods fly on the HUD: the fridge's and the pantry's goods alike land on its item target.
SceneObject* StorageTarget(const ItemDescription* /*item*/) {
    return ItemFlyTarget::Target();
}

// Gives 0 for null and for goods that are not ingredients, which HasRoomFor takes to mean that no
// storage limits them.
int StorageIdOf(const ItemDescription* item) {
    const auto* ingredient = dynamic_cast<const IngredientItemDescription*>(item);
    return ingredient ? ingredient->storageId : 0;
}

void ShowStorageAlert(const ItemDescription* item, MarketMenu* menu) {
    LocalPlayer* player = MainController::GetLocalPlayer();
    if (!player) {
        return;
    }
    Item::IngredientStorage* storage = Item::IngredientStorage::FindStorage(*player, StorageIdOf(item));
    Menus::storageAlert->Show(storage, menu ? menu->GetMenuBase() : nullptr);
}

void ShowIcon(SceneObject* container, ItemDescription* item) {
    if (!container) {
        return;
    }
    // Cleared even when there is no item, so that a reused slot does not keep the icon of its
    // former goods.
    MenuUtils::Clear(container);
    if (item) {
        item->CreateIcon(container);
        MenuUtils::SetUILayer(container);
    }
}

/// Names the goods, so that two that look alike are told apart; goods that the game data no longer know have none.
void ShowName(Label* label, const ItemDescription* item) {
    if (!label) {
        return;
    }
    label->Object()->SetActive(item != nullptr);
    if (item) {
        MenuUtils::SetText(label, Utils::LocalizationUtils::Get(item->Name()));
    }
}

// Without a player there is no room. Goods with storage id 0 fit in any number, and the rest need
// capacity for the whole count: 5 units do not fit where 4 places are left.
bool HasRoomFor(const ItemDescription* item, int count) {
    LocalPlayer* player = MainController::GetLocalPlayer();
    const int storageId = StorageIdOf(item);
    return player && (storageId == 0 || Item::IngredientStorage::HasCapacityLeftInStorage(*player, storageId, count));
}

}  // namespace

// The own stall's slot.

void SaleEntry::DeclareFields(Fields& fields) {
    fields.Add("price", price);
    fields.Add("amount", amount);
    fields.Add("itemNameLabel", itemNameLabel);
    fields.Add("itemIconContainer", itemIconContainer);
    fields.Add("collectedItemIconContainer", collectedItemIconContainer);
    fields.Add("cancelGroupGameObject", cancelGroupGameObject);
    fields.Add("collectGroupGameObject", collectGroupGameObject);
    fields.Add("emptyGroupGameObject", emptyGroupGameObject);
    fields.Add("priceAmountGroupGameObject", priceAmountGroupGameObject);
    fields.Add("buySlotGroupGameObject", buySlotGroupGameObject);
    fields.Add("npcBuyerPortrait", npcBuyerPortrait);
    fields.Add("buyerPortrait", buyerPortrait);
    fields.Operation("OnCollectButtonClick", &SaleEntry::OnCollectButtonClick);
    fields.Operation("OnCancelButtonClick", &SaleEntry::OnCancelButtonClick);
    fields.Operation("OnCreateSaleButtonClick", &SaleEntry::OnCreateSaleButtonClick);
}

// The menu is looked up once and then remembered, which is why a const method writes to the field.
// An entry outside any menu falls back to the global one.
MarketMenu* SaleEntry::FindMarketMenu() const {
    if (!marketMenu) {
        MarketMenu* menu = Object()->GetInParents<MarketMenu>();
        const_cast<SaleEntry*>(this)->marketMenu = menu ? menu : Menus::marketMenu.Get();
    }
    return marketMenu;
}

// Empty and purchasable slots also hold a node that carries their number, so this works for them.
// Before the entry has been filled it gives 0, which is also the number of the first slot.
int SaleEntry::GetSlotId() const {
    return sale ? sale->slotId : 0;
}

// Shows an active or a sold sale on the player's own stall. The sale must not be null, since its
// price and count are read without a check.
void SaleEntry::SetSale(SaleNode* shown, bool isSaleActive) {
    tradingManager = TradingManager::instance();
    sale = shown;
    FindMarketMenu();
    MenuUtils::SetText(price, std::to_string(sale->price));
    MenuUtils::SetText(amount, std::to_string(sale->count));
    // Both containers are emptied although only one is filled below; an entry that went from
    // active to sold would otherwise show its goods twice.
    MenuUtils::Clear(itemIconContainer);
    MenuUtils::Clear(collectedItemIconContainer);
    // An item that the game data no longer know shows no icon, but can still be collected or taken down.
    itemDescription = DescriptionDatabase::FindDescription<ItemDescription>(sale->id);
    ShowName(itemNameLabel, itemDescription);
    if (isSaleActive) {
        ShowIcon(itemIconContainer, itemDescription);
        ShowOwnSaleActive();
    } else {
        ShowIcon(collectedItemIconContainer, itemDescription);
        ShowOwnSaleComplete();
    }
}

// Sets all five groups together, so that nothing remains from the previous state. An active slot
// shows cancel and price, a sold one collect and price, while an empty or purchasable slot shows
// its own group alone.
void SaleEntry::ShowGroups(bool cancel, bool collect, bool empty, bool priceAmount, bool buySlot) {
    MenuUtils::SetActive(cancelGroupGameObject, cancel);
    MenuUtils::SetActive(collectGroupGameObject, collect);
    MenuUtils::SetActive(emptyGroupGameObject, empty);
    MenuUtils::SetActive(priceAmountGroupGameObject, priceAmount);
    MenuUtils::SetActive(buySlotGroupGameObject, buySlot);
}

void SaleEntry::ShowOwnSaleActive() {
    type = SaleEntryType::ACTIVE;
    ShowGroups(true, false, false, true, false);
}

void SaleEntry::ShowOwnSaleComplete() {
    type = SaleEntryType::SOLD;
    ShowGroups(false, true, false, true, false);
    ShowBuyer();
}

// Shows who bought the goods. A character's id of 1 or more takes precedence over a user id. If
// npcId is 3, the badge is "3", provided that the buyers' description lists it; if not, no
// portrait appears, even when a user id is present. With npcId 0 the user id decides.
void SaleEntry::ShowBuyer() {
    const BuyerNode* buyer = sale ? sale->buyer.Get() : nullptr;
    // The parents are switched, so whatever surrounds a portrait goes with it. Both are hidden
    // first, as the branches below do no more than switch one on, and a reused slot may have had
    // the other kind of buyer.
    MenuUtils::SetActive(npcBuyerPortrait ? npcBuyerPortrait->Object()->Parent() : nullptr, false);
    MenuUtils::SetActive(buyerPortrait ? buyerPortrait->Object()->Parent() : nullptr, false);
    if (!buyer) {
        return;
    }
    if (buyer->npcId >= 1) {
        const MarketNpcBuyersDescription* buyers =
            tradingManager ? tradingManager->marketNpcBuyersDescription() : nullptr;
        const MarketNpcBuyerEntryDescription* entry = buyers ? buyers->GetBuyer(buyer->npcId) : nullptr;
        if (entry && npcBuyerPortrait && npcBuyerPortrait->TrySetNpcBadge(std::to_string(entry->npcId))) {
            MenuUtils::SetActive(npcBuyerPortrait->Object()->Parent(), true);
        }
    } else if (buyer->userId && !buyer->userId->empty() && buyerPortrait) {
        MenuUtils::SetActive(buyerPortrait->Object()->Parent(), true);
        buyerPortrait->SetUserId(*buyer->userId);
    }
}

// The node holds nothing but the slot number, which MyTradesMarketPanel::UnlockPremiumSlot reads
// back once the slot has been bought.
void SaleEntry::ShowBuySlot(int slotId) {
    sale = Make<SaleNode>();
    sale->slotId = slotId;
    marketMenu = Menus::marketMenu.Get();
    tradingManager = TradingManager::instance();
    type = SaleEntryType::PURCHASABLE;
    ShowGroups(false, false, false, false, true);
}

// Also used on a slot whose goods were just collected or cancelled. It replaces the sale node, so
// a caller that still needs the old one has to hold it, as the two handlers below do.
void SaleEntry::ShowEmptySale(int slotId) {
    sale = Make<SaleNode>();
    sale->slotId = slotId;
    marketMenu = Menus::marketMenu.Get();
    tradingManager = TradingManager::instance();
    type = SaleEntryType::EMPTY;
    MenuUtils::Clear(itemIconContainer);
    MenuUtils::Clear(collectedItemIconContainer);
    ShowGroups(false, false, true, false, false);
}

// Pays out a sold slot at once, before the server has answered. The handler ends by making the
// slot EMPTY, so a second click fails the type check and cannot pay twice. On an error
// MyTradesMarketPanel closes the menu.
void SaleEntry::OnCollectButtonClick() {
    MarketMenu* menu = FindMarketMenu();
    LocalPlayer* player = MainController::GetLocalPlayer();
    if (type != SaleEntryType::SOLD || !menu || !player || !tradingManager) {
        return;
    }
    // Keeps the node alive to the end: the market view drops it below, and ShowEmptySale replaces
    // the entry's own.
    const Ptr<SaleNode> collected = sale;
    Utils::SceneObjectUtils::Bounce(Object());
    const LocalPlayer* local = MainController::GetLocalPlayer();
    if (MarketFlyingIcon* icon = menu->GetMarketFlyingIcon(local ? local->userId : std::string(), collected->slotId)) {
        // A null item makes the flight use the coin icon, and a count of 1 sends a single one
        // whatever the price.
        icon->SetData(itemIconContainer ? itemIconContainer.Get() : Object(), CoinFlyTarget::Target(), nullptr, 1);
        icon->StartFlyingIcons();
    }
    MarketSaleBounceEffect* bounce = menu->marketSaleBounceEffect();
    bounce->SetData(Object());
    bounce->StartBounce();
    tradingManager->playerMarketView().RemoveCompleteSale(collected->slotId);
    if (MyTradesMarketPanel* panel = menu->playerTradesMarketPanel()) {
        // Has to follow the removal above, because the badge counts the sales that are still in
        // the view. After one of two sold slots is collected it then reads "1".
        panel->UpdateMyTradesNotificationIcon();
    }
    player->AddCoins(collected->price);
    if (GameEventManager* events = GameEventManager::Instance()) {
        events->NotifyMarketSaleCollectedEvent(collected);
    }
    tradingManager->CollectSale(*collected);
    ShowEmptySale(collected->slotId);
}

// Asks first and changes nothing itself; the price is shown in the dialog and the work is done in
// OnCancelConfirmed.
void SaleEntry::OnCancelButtonClick() {
    if (type != SaleEntryType::ACTIVE || !tradingManager) {
        return;
    }
    // The stall may be rebuilt while the dialog is open, which clears its entries, so the callback
    // tests that this one still exists.
    const Ref<SaleEntry> self = this;
    Menus::marketCancelConfirmMenu->Show(
        Utils::LocalizationUtils::Get("MyTradesCancelConfirmTitle"),
        std::to_string(tradingManager->marketSettingsDescription().cancelSaleCashPrice),
        [self] {
            if (self) {
                self->OnCancelConfirmed();
            }
        },
        nullptr);
}

// The type is tested again because the slot may have changed between the click and the
// confirmation. The player's cash is checked before anything is sent, so a player who cannot pay
// keeps the sale and sees the offer of more gems.
void SaleEntry::OnCancelConfirmed() {
    LocalPlayer* player = MainController::GetLocalPlayer();
    if (!player || !tradingManager || type != SaleEntryType::ACTIVE) {
        return;
    }
    const int cancelPrice = tradingManager->marketSettingsDescription().cancelSaleCashPrice;
    MarketMenu* menu = FindMarketMenu();
    if (!player->CanAffordCash(cancelPrice)) {
        Menus::notEnoughCashMenu->Show(menu ? menu->GetMenuBase() : nullptr, ResourceType::Gems, cancelPrice);
        return;
    }
    // Held here because the view's sale is removed and the entry's node replaced before the slot
    // number is last used.
    const Ptr<SaleNode> cancelled = sale;
    tradingManager->CancelSale(*cancelled);
    tradingManager->RemoveActiveSale(cancelled->slotId);
    ShowEmptySale(cancelled->slotId);
    if (menu) {
        // Stays up until MyTradesMarketPanel::OnCancelSale receives the answer and hides it.
        menu->ShowMenuLoading(/*hideContent=*/false);
    }
}

// The create menu is given this entry, so that it knows which slot the new sale is for. Other
// states ignore the click.
void SaleEntry::OnCreateSaleButtonClick() {
    if (type == SaleEntryType::EMPTY) {
        Menus::createSaleMenu->Show(FindMarketMenu(), this);
    }
}

void SaleEntry::ShowMarketMenuLoading() {
    if (MarketMenu* menu = FindMarketMenu()) {
        menu->ShowMenuLoading(/*hideContent=*/false);
    }
}

// Another player's slot.

void SaleEntryOther::DeclareFields(Fields& fields) {
    fields.Add("price", price);
    fields.Add("amount", amount);
    fields.Add("itemNameLabel", itemNameLabel);
    fields.Add("unlockLevelLabel", unlockLevelLabel);
    fields.Add("itemIconContainer", itemIconContainer);
    fields.Add("buyGroupGameObject", buyGroupGameObject);
    fields.Add("soldGroupGameObject", soldGroupGameObject);
    fields.Add("lockedGroupGameObject", lockedGroupGameObject);
    fields.Add("buyButton", buyButton);
    fields.Operation("OnBuyButtonClick", &SaleEntryOther::OnBuyButtonClick);
}

// Shows a sale on another player's stall. The seller's id is kept because the purchase and the
// flying icon both need it along with the slot. The sale must not be null, as its price is read at
// once.
void SaleEntryOther::SetSale(const std::string& seller, SaleNode* shown, bool isSaleActive) {
    MarketMenu* menu = Object()->GetInParents<MarketMenu>();
    marketMenu = menu ? menu : Menus::marketMenu.Get();
    tradingManager = TradingManager::instance();
    userId = seller;
    sale = shown;
    MenuUtils::SetText(price, std::to_string(sale->price));
    MenuUtils::SetText(amount, std::to_string(sale->count));
    itemDescription = DescriptionDatabase::FindDescription<ItemDescription>(sale->id);
    ShowIcon(itemIconContainer, itemDescription);
    ShowName(itemNameLabel, itemDescription);
    if (isSaleActive) {
        ShowSaleActive();
    } else {
        ShowSaleComplete();
    }
}

void SaleEntryOther::ShowSaleActive() {
    ShowLocked();
    MenuUtils::SetActive(soldGroupGameObject, false);
}

// ShowLocked may enable the button when the player's level is high enough, so disabling it has to
// come last. In the opposite order sold goods could be bought again.
void SaleEntryOther::ShowSaleComplete() {
    ShowLocked();
    MenuUtils::SetActive(soldGroupGameObject, true);
    EnableBuyButton(false);
}

// Goods that are not ingredients have no level to reach and can be bought. Without a player the
// level counts as 0. If an ingredient asks for level 12 and the player is at 9, the lock appears
// with 12 in its text and the button goes off.
void SaleEntryOther::ShowLocked() {
    const auto* ingredient = dynamic_cast<const IngredientItemDescription*>(itemDescription.Get());
    LocalPlayer* player = MainController::GetLocalPlayer();
    const int level = player ? player->LevelNumber() : 0;
    if (!ingredient || ingredient->IsPlayerLevelRequirementSatisfied(level)) {
        MenuUtils::SetActive(lockedGroupGameObject, false);
        EnableBuyButton(true);
        return;
    }
    const Requirements::PlayerLevelRequirement* requirement = ingredient->FindPlayerLevelRequirement();
    // The replacement has to be in place before the text is fetched on the next line.
    Utils::LocalizationUtils::SetTempReplacementText("level", requirement ? requirement->level : 0);
    MenuUtils::SetText(unlockLevelLabel, Utils::LocalizationUtils::Get("Level"));
    MenuUtils::SetActive(lockedGroupGameObject, true);
    EnableBuyButton(false);
}

// Hides the group and also switches off the button's collider and the button itself, so that it
// takes no clicks even if it is not part of that group.
void SaleEntryOther::EnableBuyButton(bool value) {
    MenuUtils::SetActive(buyGroupGameObject, value);
    if (buyButton) {
        if (auto* collider = buyButton->Get<BoxCollider>()) {
            collider->SetEnabled(value);
        }
        if (auto* button = buyButton->Get<Button>()) {
            button->SetEnabled(value);
        }
    }
}

// The coins are checked first, then the storage; either failure opens its own menu and sends
// nothing. Otherwise the purchase goes out and the slot shows as sold without waiting for the
// answer.
void SaleEntryOther::OnBuyButtonClick() {
    if (!sale || !tradingManager || !marketMenu) {
        return;
    }
    if (!tradingManager->CanPurchaseSale(*sale)) {
        Menus::notEnoughCoinMenu->Show(marketMenu->GetMenuBase(), ResourceType::Gold, sale->price);
        return;
    }
    if (MarketFlyingIcon* icon = marketMenu->GetMarketFlyingIcon(userId, sale->slotId)) {
        icon->SetData(itemIconContainer ? itemIconContainer.Get() : Object(), StorageTarget(itemDescription),
                      itemDescription, sale->count);
    }
    if (!HasRoomFor(itemDescription, sale->count)) {
        ShowStorageAlert(itemDescription, marketMenu);
        return;
    }
    marketMenu->ShowMenuLoading(/*hideContent=*/false);
    // Only the target is given here, and the icon above was likewise only prepared; this handler
    // starts neither, as the purchase is still to be confirmed.
    marketMenu->marketSaleBounceEffect()->SetData(Object());
    // A second owner, so the sale stays valid throughout the call even if the entry is given
    // another one meanwhile.
    const Ptr<SaleNode> bought = sale;
    tradingManager->PurchaseSale(userId, *bought);
    ShowSaleComplete();
}

void SaleEntryOther::ShowMarketMenuLoading() {
    if (marketMenu) {
        marketMenu->ShowMenuLoading(/*hideContent=*/false);
    }
}

// The default character's offer.

void SaleEntryDefaultFriend::DeclareFields(Fields& fields) {
    fields.Add("price", price);
    fields.Add("soldAmount", soldAmount);
    fields.Add("buyAmount", buyAmount);
    fields.Add("itemNameLabel", itemNameLabel);
    fields.Add("soldGameObject", soldGameObject);
    fields.Add("soldItemIconContainer", soldItemIconContainer);
    fields.Add("buyGroupGameObject", buyGroupGameObject);
    fields.Add("buyItemIconContainer", buyItemIconContainer);
    fields.Add("emptyGameObject", emptyGameObject);
    fields.Add("buyButton", buyButton);
    fields.Operation("OnBuyButtonClick", &SaleEntryDefaultFriend::OnBuyButtonClick);
}

// Joins the offer, which knows whether it is sold, with its description, which has the goods,
// quantity and price. A null offer, or one without a description or known goods, takes the empty
// path.
void SaleEntryDefaultFriend::SetSale(MarketNpcSaleItem* offer) {
    MarketMenu* menu = Object()->GetInParents<MarketMenu>();
    marketMenu = menu ? menu : Menus::marketMenu.Get();
    sale = offer;
    // Copied now, so that the later comparison does not have to read through a pointer to an offer
    // that may be gone.
    saleId = offer ? offer->saleId : 0;
    MarketNpcItem* market = MarketNpcItem::GetCurrentNpcMarket();
    const MarketNpcDescription* npcDescription = market ? market->marketNpcDescription() : nullptr;
    saleDescription = npcDescription && offer ? npcDescription->FindSale(offer->saleId) : nullptr;
    itemDescription =
        saleDescription ? DescriptionDatabase::FindDescription<ItemDescription>(saleDescription->itemId) : nullptr;
    if (!saleDescription || !itemDescription) {
        // An offer that the game data no longer know leaves an empty place.
        ShowName(itemNameLabel, nullptr);
        MenuUtils::SetActive(emptyGameObject, true);
        MenuUtils::SetActive(buyGroupGameObject, false);
        MenuUtils::SetActive(soldGameObject, false);
        // Without a sale the entry matches none of the current offers, so a click on the empty
        // place does nothing.
        sale = nullptr;
        return;
    }
    MenuUtils::SetActive(emptyGameObject, false);
    MenuUtils::SetText(price, std::to_string(saleDescription->price));
    // Both labels get the quantity now, so that buying later only has to switch the visible group.
    MenuUtils::SetText(buyAmount, std::to_string(saleDescription->quantity));
    MenuUtils::SetText(soldAmount, std::to_string(saleDescription->quantity));
    ShowIcon(buyItemIconContainer, itemDescription);
    ShowIcon(soldItemIconContainer, itemDescription);
    ShowName(itemNameLabel, itemDescription);
    if (offer->complete) {
        ShowSaleComplete();
    } else {
        ShowSaleActive();
    }
}

void SaleEntryDefaultFriend::ShowSaleActive() {
    EnableBuyButton(true);
    MenuUtils::SetActive(soldGameObject, false);
}

void SaleEntryDefaultFriend::ShowSaleComplete() {
    EnableBuyButton(false);
    MenuUtils::SetActive(soldGameObject, true);
}

void SaleEntryDefaultFriend::EnableBuyButton(bool value) {
    MenuUtils::SetActive(buyGroupGameObject, value);
    if (buyButton) {
        if (auto* collider = buyButton->Get<BoxCollider>()) {
            collider->SetEnabled(value);
        }
    }
}

bool SaleEntryDefaultFriend::CanPurchase() const {
    LocalPlayer* player = MainController::GetLocalPlayer();
    return player && saleDescription && itemDescription &&
           player->CanAddItems(itemDescription, saleDescription->quantity) &&
           player->CanAffordCoins(saleDescription->price);
}

// Buys from the default character. There is no loading display here, unlike with another player's
// goods: the deal goes to the character's market and the slot shows as sold straight away.
void SaleEntryDefaultFriend::OnBuyButtonClick() {
    MarketNpcItem* market = MarketNpcItem::GetCurrentNpcMarket();
    // The offers may have been renewed since this entry was shown.
    MarketNpcSaleItem* offer = nullptr;
    if (market) {
        for (MarketNpcSaleItem& current : market->currentSales) {
            // The stored pointer is compared but not read, since its offer may no longer exist.
            // The id is needed as well: a renewed list can put a different offer at the same
            // address, and the player would then buy goods that he was not shown.
            if (&current == sale && current.saleId == saleId) {
                offer = &current;
            }
        }
    }
    // No match, an offer already sold or a missing description ends the click without a message.
    if (!offer || offer->complete || !saleDescription) {
        return;
    }
    if (!CanPurchase()) {
        Menus::notEnoughCoinMenu->Show(marketMenu ? marketMenu->GetMenuBase() : nullptr, ResourceType::Gold,
                                       saleDescription->price);
        return;
    }
    MarketFlyingIcon* icon = nullptr;
    if (marketMenu) {
        icon = marketMenu->GetMarketFlyingIcon(NpcDatabase::Instance().FindFirstNpcId(), saleDescription->bucketIndex);
        icon->SetData(buyItemIconContainer ? buyItemIconContainer.Get() : Object(), StorageTarget(itemDescription),
                      itemDescription, saleDescription->quantity);
    }
    if (!HasRoomFor(itemDescription, saleDescription->quantity)) {
        ShowStorageAlert(itemDescription, marketMenu);
        return;
    }
    // The offer passed on is the one found in the current list, not the stored pointer.
    market->BuyItem(*offer, *saleDescription);
    if (GameEventManager* events = GameEventManager::Instance()) {
        events->NotifyMarketSaleBuyFromDefaultFriendEvent(saleDescription);
    }
    ShowSaleComplete();
    if (marketMenu) {
        MarketSaleBounceEffect* bounce = marketMenu->marketSaleBounceEffect();
        bounce->SetData(Object());
        bounce->StartBounce();
    }
    // The icon leaves only now, after the purchase has been made. It is null when the entry has no
    // menu.
    if (icon) {
        icon->StartFlyingIcons();
    }
}

// Flying icons.

void MarketFlyingIcon::SetData(SceneObject* fromTransform, SceneObject* target, ItemDescription* item, int count) {
    // Makes the icon ready for a new start. Place, scale and rotation are copied from the source,
    // so the flight does not depend on the slot entry surviving. A null source leaves the icon
    // where it is.
    started = false;
    if (fromTransform) {
        Object()->SetPosition(fromTransform->Position());
        Object()->SetLocalScale(fromTransform->LocalScale());
        Object()->SetLocalRotation(fromTransform->LocalRotation());
    }
    toTransform = target;
    itemDescription = item;
    itemCount = count;
}

// Starts one flight for each SetData; further calls are ignored, so two callers cannot send the
// goods twice.
void MarketFlyingIcon::StartFlyingIcons() {
    if (started) {
        return;
    }
    started = true;
    if (!toTransform) {
        // Nothing was given to fly to: there is nothing to show.
        Destroy(Object());
        return;
    }
    FlyIconTarget::NotifyRewardletStart(toTransform);
    StartTask(Fly());
}

// Sends the icons one after another. With a count of 3 they leave after the initial delay, then
// one and two FLYICON_DELAY later, and the carrier is destroyed after a third. A count of 0 sends
// none and still ends by destroying it.
Task MarketFlyingIcon::Fly() {
    co_await Seconds(FLYICON_INITIAL_DELAY);
    for (int i = 0; i < itemCount; ++i) {
        if (i > 0) {
            co_await Seconds(FLYICON_DELAY);
        }
        // Tested again after each wait, because the target may have gone in the meantime; the
        // remaining icons are then dropped.
        if (!toTransform) {
            break;
        }
        SceneObject* icon = itemDescription ? itemDescription->CreateIcon(Object())
                                            : MenuUtils::CreateFromTemplate(Template(kCoinIcon), Object());
        if (!icon) {
            continue;
        }
        // The scale is set while the icon is still under the carrier. Moving it to the foreground
        // panel then keeps its place in the world and saves it from being destroyed along with the
        // carrier.
        icon->SetLocalScale(Object()->LocalScale());
        icon->SetParent(Menus::IngameUIPanelForeground(), Keep::World);
        if (FlyIcon* flying = FlyIcon::AddTo(icon, Object(), toTransform)) {
            flying->duration = FLYICON_DURATION;
        }
    }
    co_await Seconds(FLYICON_DELAY);
    Destroy(Object());
}

// Fires on every end, including a start without a target, and passes the key so that a listener
// can tell which icon is gone.
void MarketFlyingIcon::OnDestroyed() {
    DestroyEvent.Fire(marketFlyingIconKey);
}

// A new target allows one more bounce, so this has to precede each StartBounce.
void MarketSaleBounceEffect::SetData(SceneObject* target) {
    targetTransform = target;
    started = false;
}

// Bounces once for each SetData. Without a target it does nothing and does not count as started.
void MarketSaleBounceEffect::StartBounce() {
    if (started || !targetTransform) {
        return;
    }
    Utils::SceneObjectUtils::Bounce(targetTransform);
    started = true;
}
