/*
 * Handles the clicks and prices of the stall's buttons and of the dialog that asks before paying.
 * The dialog keeps two callbacks: its OK button closes it and runs one, while its abort button
 * goes back and runs the other. The slot and refresh buttons ask TradingManager whether and at
 * what cost something can be had, tell it of the choice, then bring up to date whatever MarketMenu
 * they sit in. Parents are looked up at the click, and a missing one skips only the step that
 * needs it.
 */
#include "game/market/trading/menus/StallButtons.h"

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
#include "game/guilds/events/GuildEventManager.h"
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
#include "game/market/trading/menus/SaleEntries.h"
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

// The confirm dialog.

void MarketConfirmMenu::DeclareFields(Fields& fields) {
    fields.Add("titleLabel", titleLabel);
    fields.Add("cashLabel", cashLabel);
    fields.Operation("Confirm", &MarketConfirmMenu::Confirm);
    fields.Operation("Cancel", &MarketConfirmMenu::Cancel);
}

// Each call replaces both callbacks, so a question left unanswered loses its old actions when the
// next one is shown. Either callback may be empty; Confirm and Cancel test for that before they
// call.
void MarketConfirmMenu::Show(const std::string& title, const std::string& cashLabelText,
                             std::function<void()> onConfirm, std::function<void()> onCancel) {
    OnConfirm = std::move(onConfirm);
    OnCancel = std::move(onCancel);
    MenuUtils::SetText(titleLabel, title);
    MenuUtils::SetText(cashLabel, cashLabelText);
    GetMenuBase()->Activate(Menus::marketMenu.Get() ? Menus::marketMenu->GetMenuBase() : nullptr);
}

void MarketConfirmMenu::Confirm() {
    // The callback is moved out of the member before anything else runs. A second Confirm
    // therefore finds nothing to call, and a callback that opens the dialog again through Show
    // does not have its new OnConfirm wiped afterwards.
    std::function<void()> confirmed = std::exchange(OnConfirm, nullptr);
    GetMenuBase()->Deactivate();
    if (confirmed) {
        confirmed();
    }
}

void MarketConfirmMenu::Cancel() {
    if (OnCancel) {
        // The member is emptied before the old callback runs, so cancelling twice calls it once
        // and a callback may set a new one. Cancel does not deactivate the dialog itself; the
        // abort button leaves that to its back action.
        std::exchange(OnCancel, nullptr)();
    }
}

void MyTradesCancelOkButton::DeclareFields(Fields& fields) {
    fields.Operation("OnClick", &MyTradesCancelOkButton::OnClick);
}

void MyTradesCancelOkButton::OnClick() {
    if (auto* dialog = Object()->GetInParents<MarketConfirmMenu>()) {
        dialog->Confirm();
    }
}

void MyTradesCancelAbortButton::OnClick() {
    // Looked up before the back action, so that the search does not depend on what that action
    // does to the menus.
    MarketConfirmMenu* dialog = Object()->GetInParents<MarketConfirmMenu>();
    MenuBackButton::OnClick();
    if (dialog) {
        dialog->Cancel();
    }
}

// Slot and refresh buttons.

void UnlockPremiumSlotButton::DeclareFields(Fields& fields) {
    // The base class declares its own fields first; without this call the double confirm would
    // lose whatever it binds there.
    SpendDoubleConfirmButton::DeclareFields(fields);
    fields.Add("saleEntry", saleEntry);
    fields.Add("costIconContainer", costIconContainer);
    fields.Add("costLabel", costLabel);
}

void UnlockPremiumSlotButton::OnStarted() {
    tradingManager = TradingManager::instance();
    cost = tradingManager ? tradingManager->GetCurrentPremiumSlotCost() : nullptr;
    // With no cost, or a group without costs, the icon and label stay as the template has them;
    // front() on an empty group would be undefined.
    if (cost && !cost->costs.empty()) {
        MenuUtils::SetPrice(cost->costs.front(), costIconContainer, costLabel);
    }
}

Ptr<CostGroupDescription> UnlockPremiumSlotButton::GetCost() {
    // Tries again when OnStarted found no cost. The manager itself is fetched only in OnStarted,
    // so a call before that returns null. A cost once found is kept and not asked for again.
    if (!cost && tradingManager) {
        cost = tradingManager->GetCurrentPremiumSlotCost();
    }
    return cost;
}

void UnlockPremiumSlotButton::OnSpendConfirm() {
    LocalPlayer* player = MainController::GetLocalPlayer();
    // A slot whose cost is not known cannot be bought.
    if (!tradingManager || !tradingManager->CanAddPremiumSlot() || !player || !GetCost()) {
        return;
    }
    // GetCost in the check above has filled the member. This pointer holds on to that same group
    // for the deduction, whatever the calls in between do to the member.
    const Ptr<CostGroupDescription> paid = cost;
    tradingManager->playerMarketView().IncrementPremiumSlots();
    MarketMenu* menu = Object()->GetInParents<MarketMenu>();
    // A button outside a MarketMenu gives a null panel, and only the update of the display is
    // skipped.
    if (MyTradesMarketPanel* panel = menu ? menu->playerTradesMarketPanel() : nullptr) {
        // The entry set in the template wins; without one, the entry that the button sits in is
        // used.
        panel->UnlockPremiumSlot(saleEntry ? saleEntry.Get() : Object()->GetInParents<SaleEntry>());
    }
    GemSpendAnalyticsEvent event(player, GemSpendGameAction::MarketBuyNewMarketSlot, GemSpendType::MarketCapacity,
                                 GemSpendGameFeature::Market, GuildEventManager::GetActiveGuildEventLevel());
    // Read after IncrementPremiumSlots, so the event carries the count that includes the new slot.
    // Moving this above the increment would change what is reported.
    event.AddParam(AnalyticsEventParameter::slotID, tradingManager->playerMarketView().premiumSlots);
    paid->TryDeductFromPlayer(*player, &event);
    event.Send();
    tradingManager->AddPremiumSlot();
}

void UnlockFriendSlotButton::DeclareFields(Fields& fields) {
    fields.Operation("OnClick", &UnlockFriendSlotButton::OnClick);
}

void UnlockFriendSlotButton::OnClick() {
    TradingManager* market = TradingManager::instance();
    const MainController* controller = MainController::Instance();
    const SocialPlatformManager* network = controller ? controller->GetFacebookSocialPlatformManager() : nullptr;
    const LocalGameUser* user = network ? network->localGameUser.Get() : nullptr;
    // A missing controller, network or user counts as zero friends rather than as an error, and
    // CanAddFriendSlot then decides on that zero.
    const int friends = user ? static_cast<int>(user->friends.size()) : 0;
    if (!market || !market->CanAddFriendSlot(friends)) {
        return;
    }
    market->AddFriendSlot();
    if (MarketMenu* menu = Object()->GetInParents<MarketMenu>()) {
        menu->ShowMenuLoading(/*hideContent=*/false);
    }
}

void MarketPaidRefreshWorldButton::DeclareFields(Fields& fields) {
    SpendDoubleConfirmButton::DeclareFields(fields);
    fields.Add("costIconContainer", costIconContainer);
    fields.Add("costLabel", costLabel);
}

void MarketPaidRefreshWorldButton::OnStarted() {
    const Ptr<CostGroupDescription> price = GetCost();
    // front() needs no check here because GetCost returns a group of exactly one cost, even when
    // there is no manager.
    MenuUtils::SetPrice(price->costs.front(), costIconContainer, costLabel);
}

// Builds a new group on each call from the current settings, so nothing is cached as it is in
// UnlockPremiumSlotButton. Without a TradingManager the price is 0.
Ptr<CostGroupDescription> MarketPaidRefreshWorldButton::GetCost() {
    const TradingManager* market = TradingManager::instance();
    const int cash = market ? market->marketSettingsDescription().refreshWorldSalesCashPrice : 0;
    const auto group = Make<CostGroupDescription>();
    group->costs.push_back(Make<CashCostDescription>(cash));
    return group;
}

void MarketPaidRefreshWorldButton::OnSpendConfirm() {
    if (TradingManager* market = TradingManager::instance()) {
        market->PremiumRefreshWorldSales();
    }
    MarketMenu* menu = Object()->GetInParents<MarketMenu>();
    if (WorldMarketPanel* panel = menu ? menu->worldMarketPanel() : nullptr) {
        // The pause of the paid button starts before the entries are drawn again, and it starts
        // even if no manager took the request.
        panel->ResetPaidRefreshButtonEnabledAppointment();
        panel->RefreshEntries();
    }
}
