/*
 * Carries a player's choices on bingo orders from a board cell to the event item and shows the
 * outcome. A cell's entry opens a confirm menu, which closes itself and calls back into the entry
 * to complete the order, with or without cash, or to discard it. A separate button sells the
 * cheapest triple bingo for one cash price, by way of a notice menu when there are item costs to
 * list, and ends in the active panel's TryAutoCompleteBoard. The speedy bingo entry shows its
 * points and counts its time down.
 */
#include "game/events/bingo/menus/BingoEventOrderMenus.h"

#include <fmt/format.h>
#include <algorithm>

#include "engine/animation/ClipPlayer.h"
#include "engine/scene/SceneObject.h"
#include "engine/templates/Fields.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/LayoutGrid.h"
#include "game/actors/animation/AnimationUtils.h"
#include "game/events/bingo/BingoEventDescriptions.h"
#include "game/events/bingo/BingoEventItem.h"
#include "game/events/bingo/BingoEventOrderIngredient.h"
#include "game/events/bingo/menus/BingoEventActivePanel.h"
#include "game/events/bingo/menus/BingoEventMenu.h"
#include "game/events/bingo/menus/BingoMenuUtils.h"
#include "game/foundation/localisation/LocalizationUtils.h"
#include "game/foundation/shell/MainController.h"
#include "game/foundation/time/DateTimeManager.h"
#include "game/foundation/utils/SceneObjectUtils.h"
#include "game/items/LocalPlayer.h"
#include "game/items/costs/CashCostDescription.h"
#include "game/items/costs/CostGroupDescription.h"
#include "game/items/costs/ItemCostDescription.h"
#include "game/items/rewards/Rewardlet.h"
#include "game/quests/actions/BasicGameActions.h"
#include "game/quests/actions/GameActionQueue.h"
#include "game/ui/costs/CostIcon.h"
#include "game/ui/menus/MenuBase.h"
#include "game/ui/menus/MenuUtils.h"
#include "game/ui/menus/UIController.h"
#include "game/ui/tooltips/IngredientToolTip.h"

namespace {

void CloseBingoMenu() {
    const UIController* ui = UIController::Instance();
    if (BingoEventMenu* menu = ui ? ui->FindMenuComponent<BingoEventMenu>() : nullptr) {
        menu->GetMenuBase()->Deactivate();
    }
}

// The spend buttons return their price as a cost group. A null cost stays null instead of becoming
// an empty group, so that CompleteConfirm can tell that nothing is for sale.
Ptr<CostGroupDescription> GroupOf(Ptr<CostDescription> cost) {
    return cost ? Make<CostGroupDescription>(CostGroupDescription::Costs{cost}) : nullptr;
}

}  // namespace

// Hides the label when there is no item or no active boost. Nothing here watches the boost's
// clock, so this has to be called again for the label to follow a boost that starts or ends.
void ShowBoostPoints(Label* label, const BingoEventItem* item, int points) {
    if (!label) {
        return;
    }
    const bool isActive = item && item->IsBoostActive(NowUtc());
    label->Object()->SetActive(isActive);
    if (isActive) {
        Utils::LocalizationUtils::SetTempReplacementText("amount",
                                                         item->BoostItemDescription()->GetBoostPoints(points));
        MenuUtils::SetText(label, Utils::LocalizationUtils::Get("BingoBoostPoints"));
    }
}

void BingoEventOrderEntry::DeclareFields(Fields& fields) {
    fields.Add("boostPointsLabel", boostPointsLabel);
    fields.Add("itemCountLabel", itemCountLabel);
    fields.Add("pointsLabel", pointsLabel);
    fields.Add("ingredientIconContainer", ingredientIconContainer);
    fields.Add("eventIconContainer", eventIconContainer);
    fields.Add("completedEntry", completedEntry);
    fields.Add("activeEntry", activeEntry);
    fields.Add("inProgressBackground", inProgressBackground);
    fields.Add("completableBackground", completableBackground);
    fields.Operation("OnClick", &BingoEventOrderEntry::OnClick);
}

void BingoEventOrderEntry::OnDisabled() {
    if (LocalPlayer* viewed = MainController::GetCurrentlyViewedPlayer()) {
        viewed->ItemRemovedEvent.UnsubscribeAll(this);
    }
}

BingoEventActivePanel* BingoEventOrderEntry::Panel() const {
    return Utils::SceneObjectUtils::FindComponentInParent<BingoEventActivePanel>(Object());
}

void BingoEventOrderEntry::SetBingoEventOrderEntry(BingoEventOrderIngredient* newOrder) {
    order = newOrder;
    if (LocalPlayer* viewed = MainController::GetCurrentlyViewedPlayer()) {
        // Dropping the earlier subscription first leaves just one when the same entry is given
        // another order.
        viewed->ItemRemovedEvent.UnsubscribeAll(this);
        viewed->ItemRemovedEvent.Subscribe(this, &BingoEventOrderEntry::OnItemRemoved);
    }
    animationContent = Object()->GetInChildren<ClipPlayer>(Inactive::Include);
    MenuUtils::Clear(ingredientIconContainer);
    // A stale order's ingredient description is left unread. The entry shows no icon and an owned
    // count of 0 for it, and the confirm menu offers neither way of completing it, only the
    // discard.
    if (order && !order->IsStale()) {
        order->ingredientItemDescription->CreateIcon(ingredientIconContainer);
    }
    RefreshBackground();
}

void BingoEventOrderEntry::OnItemRemoved() {
    RefreshBackground();
}

// Runs when the order is set, when the viewed player loses an item and after completion. A
// complete order only swaps the two entry objects and returns, since the counts, points and
// backgrounds below belong to an order still open.
void BingoEventOrderEntry::RefreshBackground() {
    if (!order) {
        return;
    }
    const bool isComplete = order->IsComplete();
    MenuUtils::SetActive(completedEntry, isComplete);
    MenuUtils::SetActive(activeEntry, !isComplete);
    if (isComplete) {
        return;
    }
    const LocalPlayer* viewed = MainController::GetCurrentlyViewedPlayer();
    if (itemCountLabel) {
        // The owned count is not capped at what the order needs: 3 items for an order of 5 show as
        // "3/5", and 7 show as "7/5".
        const int owned = viewed && !order->IsStale() ? viewed->GetItemCount(order->IngredientId()) : 0;
        MenuUtils::SetText(itemCountLabel, fmt::format("{}/{}", owned, order->count));
    }
    if (eventIconContainer && order->Item()) {
        // Each refresh creates the icon again, so the container is emptied first to keep icons
        // from piling up.
        MenuUtils::Clear(eventIconContainer);
        order->Item()->CreateIcon(eventIconContainer);
    }
    if (pointsLabel) {
        MenuUtils::SetText(pointsLabel, std::to_string(order->GetPoints()));
    }
    RefreshBoostPoints();
    const bool isCompletable = order->IsCompletable();
    MenuUtils::SetActive(completableBackground, isCompletable);
    MenuUtils::SetActive(inProgressBackground, !isCompletable);
}

void BingoEventOrderEntry::RefreshBoostPoints() {
    if (order) {
        ShowBoostPoints(boostPointsLabel, order->Item(), order->GetPoints());
    }
}

void BingoEventOrderEntry::OnClick() {
    if (!order || order->IsComplete()) {
        return;
    }
    BingoEventOrderConfirmMenu::Create(this);
}

// Asks the event item to complete the order and then decides only what happens to the menu.
// Showing the rewards is left to OnCompleteOrder.
void BingoEventOrderEntry::TryCompleteBingoOrder(bool withCash) {
    BingoEventItem* item = order ? order->Item() : nullptr;
    if (!item) {
        return;
    }
    std::optional<LootRewards> orderRewards;
    std::optional<LootRewards> boardRewards;
    // The two optionals report separate results. Without orderRewards the order was not completed
    // and nothing more happens; boardRewards together with the lines mean that this order also
    // completed the board.
    const std::optional<BingoLines> lines =
        item->TryCompleteBingoOrderAndBoard(order, withCash, NowUtc(), orderRewards, boardRewards);
    if (!orderRewards) {
        return;
    }
    if (boardRewards && lines) {
        if (BingoEventActivePanel* panel = Panel()) {
            panel->StartPlayBoardCompletedAnimation(this, boardRewards, *lines);
        }
    } else if (item->CanLevelUp()) {
        // The level-up menu comes through the game-action queue, which does not move on under an
        // open menu, so the bingo menu has to close. After a completed board it stays open
        // instead, so that the panel can play its animation.
        CloseBingoMenu();
    }
}

void BingoEventOrderEntry::TryDiscard() {
    if (BingoEventItem* item = order ? order->Item() : nullptr) {
        item->TryDiscardBingoOrder(order);
    }
}

// The rewards are stored before FlyRewards is called because that call may be blocked. They then
// wait in the entry until the board's completion animation releases them.
void BingoEventOrderEntry::OnCompleteOrder(const LootRewards& completedRewards) {
    rewards = completedRewards;
    FlyRewards();
    if (animationContent) {
        animationContent->Play(ANIMATION_COMPLETE);
    }
    RefreshBackground();
}

// Does nothing while creation is blocked, and keeps the rewards for a later call. Once they have
// flown they are reset, so a second call cannot show the same rewards twice.
void BingoEventOrderEntry::FlyRewards() {
    if (blockRewardletsCreation || !rewards) {
        return;
    }
    Rewardlet::CreateFromRewards(*rewards, eventIconContainer ? eventIconContainer.Get() : Object());
    rewards.reset();
}

void BingoEventOrderEntry::PlayBoardAppearAnimation() {
    if (animationContent) {
        animationContent->Play(ANIMATION_BOARD_APPEAR);
    }
}

void BingoEventOrderEntry::PlayBoardCompletedAnimation() {
    // The block must be lifted before FlyRewards, which would otherwise return at once and leave
    // the held rewards unshown.
    blockRewardletsCreation = false;
    FlyRewards();
    if (animationContent) {
        animationContent->Play(ANIMATION_BOARD_COMPLETED);
    }
}

// Waits only if the clip really started. Without a clip player, or when Play returns false, the
// task finishes straight away and its awaiter is not held up.
Task BingoEventOrderEntry::PlayDiscardAnimation() {
    if (animationContent && animationContent->Play(ANIMATION_DISCARD)) {
        co_await AnimationUtils::WaitForAnimationToStop(animationContent);
    }
}

// Puts the entry in its settled look without playing anything. Playback is stopped first, then a
// clip is sampled at 1: the completion clip for a finished order, the appear clip for an open one.
// If that clip is missing, the entry is only stopped.
void BingoEventOrderEntry::ShowAtRest() {
    if (!animationContent) {
        return;
    }
    animationContent->Stop();
    const char* clip = order && order->IsComplete() ? ANIMATION_COMPLETE : ANIMATION_BOARD_APPEAR;
    if (animationContent->HasClip(clip)) {
        animationContent->Sample(clip, 1);
    }
}

bool BingoEventOrderEntry::IsAnimating() const {
    return animationContent && animationContent->IsPlaying();
}

// The entry and its order must not be null, since Show uses both unchecked. OnClick ensures this
// by returning early when there is no order or it is already complete.
BingoEventOrderConfirmMenu* BingoEventOrderConfirmMenu::Create(BingoEventOrderEntry* entry) {
    auto* menu = UIController::Instance()->CreateMenu<BingoEventOrderConfirmMenu>(TEMPLATE);
    menu->Show(entry);
    return menu;
}

void BingoEventOrderConfirmMenu::DeclareFields(Fields& fields) {
    fields.Add("ingredientIconContainer", ingredientIconContainer);
    fields.Add("quantityLabel", quantityLabel);
    fields.Add("eventIconContainer", eventIconContainer);
    fields.Add("eventPointsLabel", eventPointsLabel);
    fields.Add("boostPointsLabel", boostPointsLabel);
    fields.Add("confirmButton", confirmButton);
    fields.Add("cashConfirmButton", cashConfirmButton);
    fields.Add("discardButton", discardButton);
    fields.Operation("Confirm", &BingoEventOrderConfirmMenu::Confirm);
}

void BingoEventOrderConfirmMenu::Show(BingoEventOrderEntry* entry) {
    orderEntry = entry;
    BingoEventOrderIngredient* order = entry->Order();
    LocalPlayer* player = MainController::GetLocalPlayer();
    MenuUtils::Clear(ingredientIconContainer);
    if (!order->IsStale()) {
        order->ingredientItemDescription->CreateIcon(ingredientIconContainer);
        IngredientToolTipHook::SetItem(Object(), order->ingredientItemDescription);
    }
    // Counts the local player's items, whereas the board entry counts those of the player being
    // viewed.
    MenuUtils::SetText(quantityLabel, fmt::format("{}/{}", player->GetItemCount(order->IngredientId()), order->count));
    MenuUtils::Clear(eventIconContainer);
    if (order->Item()) {
        order->Item()->CreateIcon(eventIconContainer);
    }
    MenuUtils::SetText(eventPointsLabel, std::to_string(order->GetPoints()));
    ShowBoostPoints(boostPointsLabel, order->Item(), order->GetPoints());
    // This is the cash price of the ingredients still lacking, and it picks the button. At 0 the
    // plain confirm button shows; at 12 the cash button shows instead, priced at 12. A stale
    // order, or one without a description, shows neither, whatever the amount.
    const int missing = order->IsStale() ? 0 : order->GetMissingIngredientCashCost()->amount;
    const bool canServe = !order->IsStale() && order->description;
    confirmButton->SetActive(canServe && missing < 1);
    cashConfirmButton->SetActive(canServe && missing >= 1);
    if (missing >= 1) {
        // The search includes inactive objects because the cash button can still be hidden here,
        // when the order has no description.
        cashConfirmButton->GetInChildren<BingoEventOrderConfirmButton>(Inactive::Include)->SetCost(missing);
    }
    discardButton->GetInChildren<BingoEventOrderDiscardButton>(Inactive::Include)->SetCost(order->CreateSkipCashCost());
}

// Deactivating leads to OnDisabled, which destroys this menu. The entry is therefore copied out
// beforehand, and no member is read after the menu has been closed. The copy is checked as well,
// so the step is skipped if the entry is gone.
void BingoEventOrderConfirmMenu::CloseThen(void (BingoEventOrderEntry::*step)()) {
    const Ref<BingoEventOrderEntry> entry = orderEntry;
    GetMenuBase()->Deactivate();
    if (entry) {
        (entry.Get()->*step)();
    }
}

// Follows the same order as CloseThen, which cannot be used here: it takes a step without
// arguments, and TryCompleteBingoOrder needs to be told whether cash is used.
void BingoEventOrderConfirmMenu::Confirm() {
    const Ref<BingoEventOrderEntry> entry = orderEntry;
    GetMenuBase()->Deactivate();
    if (entry) {
        entry->TryCompleteBingoOrder(false);
    }
}

void BingoEventOrderConfirmMenu::ConfirmWithCash() {
    const Ref<BingoEventOrderEntry> entry = orderEntry;
    GetMenuBase()->Deactivate();
    if (entry) {
        entry->TryCompleteBingoOrder(true);
    }
}

void BingoEventOrderConfirmMenu::Discard() {
    CloseThen(&BingoEventOrderEntry::TryDiscard);
}

void BingoEventOrderConfirmMenu::OnDisabled() {
    if (UIController* ui = GetUIController(); ui && GetMenuBase()) {
        ui->DestroyMenu(GetMenuBase());
    }
    const GameActionQueue* queue = GameActionQueue::Instance();
    // A followed tooltip link waits in the game-action queue, so closing this menu is not enough:
    // the bingo menu beneath it has to close too before the link can open.
    if (queue && queue->HasActionTypeInQueue<OpenToolTipLinkGameActionDescription>()) {
        CloseBingoMenu();
    }
}

void BingoEventOrderConfirmButton::DeclareFields(Fields& fields) {
    SpendDoubleConfirmButton::DeclareFields(fields);
    fields.Add("costIcon", costIcon);
}

// Builds the price that GetCost later returns. The icon is optional, and the price is set even
// without one.
void BingoEventOrderConfirmButton::SetCost(int cash) {
    cashCostDescription = Make<CashCostDescription>(cash);
    if (costIcon) {
        costIcon->SetCost(cashCostDescription);
    }
}

Ptr<CostGroupDescription> BingoEventOrderConfirmButton::GetCost() {
    return GroupOf(cashCostDescription);
}

// The button keeps no reference to its menu and searches its parents for it. It must therefore sit
// below a BingoEventOrderConfirmMenu; anywhere else a confirmed press does nothing.
void BingoEventOrderConfirmButton::OnSpendConfirm() {
    if (auto* menu = Utils::SceneObjectUtils::FindComponentInParent<BingoEventOrderConfirmMenu>(Object())) {
        menu->ConfirmWithCash();
    }
}

void BingoEventOrderDiscardButton::DeclareFields(Fields& fields) {
    SpendDoubleConfirmButton::DeclareFields(fields);
    fields.Add("costIconContainer", costIconContainer);
    fields.Add("costLabel", costLabel);
}

void BingoEventOrderDiscardButton::SetCost(Ptr<CostDescription> cost) {
    skipCost = std::move(cost);
    MenuUtils::SetPrice(skipCost, costIconContainer, costLabel);
}

Ptr<CostGroupDescription> BingoEventOrderDiscardButton::GetCost() {
    return GroupOf(skipCost);
}

// Finds the menu through the parents, as the confirm button does, and the menu closes before the
// order is discarded.
void BingoEventOrderDiscardButton::OnSpendConfirm() {
    if (auto* menu = Utils::SceneObjectUtils::FindComponentInParent<BingoEventOrderConfirmMenu>(Object())) {
        menu->Discard();
    }
}

void BingoEventAutoCompleteTripleBingoButton::DeclareFields(Fields& fields) {
    SpendDoubleConfirmButton::DeclareFields(fields);
    fields.Add("costIcon", costIcon);
    fields.Add("infoButton", infoButton);
}

// Takes the item and the panel to act on, either of which may be null. Without an item the button
// hides itself, and without a panel CompleteConfirm returns early.
void BingoEventAutoCompleteTripleBingoButton::SetEntry(BingoEventItem* item, BingoEventActivePanel* activePanel) {
    bingoEventItem = item;
    panel = activePanel;
    RefreshTripleBingoCosts();
}

// Worked out from the board on each call and not stored, so the price and the item check each ask
// the board again. Without an item or a board it gives a default BingoLine.
BingoLine BingoEventAutoCompleteTripleBingoButton::TripleCells() const {
    return bingoEventItem && bingoEventItem->board ? bingoEventItem->board->GetCheapestTripleBingoIndices()
                                                   : BingoLine{};
}

// Offers the triple only when its cells cost at least 1 cash. A sum of 0 clears the price and
// hides both the button and the info button, while a sum of 30 stores a cost of 30 and shows them.
// Clearing the price also makes GetCost return null, which stops CompleteConfirm.
void BingoEventAutoCompleteTripleBingoButton::RefreshTripleBingoCosts() {
    const int amount =
        bingoEventItem && bingoEventItem->board ? bingoEventItem->board->SumOrdersCashCost(TripleCells()) : 0;
    const bool forSale = amount >= 1;
    MenuUtils::SetActive(infoButton, forSale);
    if (!forSale) {
        cashCostDescription = nullptr;
        Object()->SetActive(false);
        return;
    }
    cashCostDescription = Make<CashCostDescription>(amount);
    if (costIcon) {
        costIcon->SetCost(cashCostDescription);
    }
    Object()->SetActive(true);
}

bool BingoEventAutoCompleteTripleBingoButton::ShouldDoubleConfirm() {
    return cashCostDescription && cashCostDescription->amount > 0;
}

Ptr<CostGroupDescription> BingoEventAutoCompleteTripleBingoButton::GetCost() {
    return GroupOf(cashCostDescription);
}

// Sorts a confirmed press into one of three outcomes. A player who cannot afford the price is sent
// to the menu for the first missing cost; otherwise the notice menu opens, or the panel completes
// the board directly.
void BingoEventAutoCompleteTripleBingoButton::CompleteConfirm(bool /*forCash*/) {
    LocalPlayer* player = MainController::GetLocalPlayer();
    const Ptr<CostGroupDescription> cost = GetCost();
    if (!cost || !bingoEventItem || !panel) {
        return;
    }
    if (!cost->CanAfford(*player)) {
        cost->GotoFirstNotEnoughMenu(GetMenuBase());
        return;
    }
    // The notice menu lists these same item costs, so it is skipped when there are none to list.
    if (!bingoEventItem->board->GetAffordableBingoItemCost(TripleCells())->costs.empty()) {
        BingoEventBoardCompleteInfoMenu::Create(panel);
    } else {
        panel->TryAutoCompleteBoard();
    }
}

BingoEventBoardCompleteInfoMenu* BingoEventBoardCompleteInfoMenu::Create(BingoEventActivePanel* panel) {
    auto* menu = UIController::Instance()->CreateMenu<BingoEventBoardCompleteInfoMenu>(TEMPLATE);
    menu->Show(panel);
    return menu;
}

void BingoEventBoardCompleteInfoMenu::DeclareFields(Fields& fields) {
    fields.Add("entryTemplate", entryTemplate);
    fields.Add("grid", grid);
    fields.Operation("OnContinueClick", &BingoEventBoardCompleteInfoMenu::OnContinueClick);
}

void BingoEventBoardCompleteInfoMenu::Show(BingoEventActivePanel* panel) {
    bingoEventActivePanel = panel;
    MenuUtils::Clear(grid->Object());
    const BingoEventItem* item = panel->bingoEventItem();
    if (item) {
        const BingoLine cells = item->board->GetCheapestTripleBingoIndices();
        for (const CostDescription* cost : item->board->GetAffordableBingoItemCost(cells)->costs) {
            // The cast result is used unchecked, so this group must hold nothing but item costs.
            const auto* itemCost = As<ItemCostDescription>(cost);
            SceneObject* entry = MenuUtils::CreateFromTemplate(entryTemplate, grid->Object());
            entry->GetInChildren<BingoEventOrderItemAvailableEntry>(Inactive::Include)
                ->SetEntry(itemCost->GetItemDescription(), itemCost->amount);
        }
    }
    // Comes after the loop so that the layout takes in the entries just added.
    grid->Reposition();
}

void BingoEventBoardCompleteInfoMenu::OnContinueClick() {
    // The menu closes only if the board was completed. After a refusal it stays open, and the
    // player can press continue again.
    if (bingoEventActivePanel && bingoEventActivePanel->TryAutoCompleteBoard()) {
        GetMenuBase()->Deactivate();
    }
}

void BingoEventBoardCompleteInfoMenu::OnDisabled() {
    if (UIController* ui = GetUIController(); ui && GetMenuBase()) {
        ui->DestroyMenu(GetMenuBase());
    }
}

void BingoEventOrderItemAvailableEntry::DeclareFields(Fields& fields) {
    fields.Add("iconContainer", iconContainer);
    fields.Add("itemCountLabel", itemCountLabel);
}

void BingoEventOrderItemAvailableEntry::SetEntry(ItemDescription* item, int amount) {
    MenuUtils::Clear(iconContainer);
    item->CreateIcon(iconContainer);
    MenuUtils::SetText(itemCountLabel, std::to_string(amount));
}

void BingoEventSpeedyBingoEntry::DeclareFields(Fields& fields) {
    fields.Add("timeLabel", timeLabel);
    fields.Add("pointsLabel", pointsLabel);
    fields.Add("boostPointsLabel", boostPointsLabel);
    fields.Add("iconContainer", iconContainer);
}

// The panel is looked up once and kept. It may be null if the entry sits outside an active panel,
// so OnFrame checks it before use.
void BingoEventSpeedyBingoEntry::OnStarted() {
    bingoEventActivePanel = Utils::SceneObjectUtils::FindComponentInParent<BingoEventActivePanel>(Object());
}

void BingoEventSpeedyBingoEntry::OnEnabled() {
    prevTimeLeft = -1;
    const BingoEventItem* item = BingoMenuUtils::ActiveItem();
    if (!item || !item->board) {
        return;
    }
    MenuUtils::Clear(iconContainer);
    BingoMenuUtils::ActiveItem()->CreateIcon(iconContainer);
    MenuUtils::SetText(pointsLabel, fmt::format("+ {}", item->board->speedyBingo->points));
    RefreshBoostPoints();
}

// Kept apart from OnEnabled so that the boost label can be refreshed on its own, without
// rebuilding the icon and the points.
void BingoEventSpeedyBingoEntry::RefreshBoostPoints() {
    const BingoEventItem* item = BingoMenuUtils::ActiveItem();
    if (item && item->board) {
        ShowBoostPoints(boostPointsLabel, item, item->board->speedyBingo->points);
    }
}

void BingoEventSpeedyBingoEntry::OnFrame() {
    const BingoEventItem* item = BingoMenuUtils::ActiveItem();
    if (!item || !item->board) {
        return;
    }
    const DateTime now = NowUtc();
    const float left = item->board->speedyBingo->GetTimeLeft(now);
    // The panel is asked to refresh on every frame that finds no time left, for as long as this
    // entry stays enabled, so RefreshSpeedyBingo has to cope with repeated calls. The countdown
    // label is no longer written then.
    if (left <= 0) {
        if (bingoEventActivePanel) {
            bingoEventActivePanel->RefreshSpeedyBingo();
        }
        return;
    }
    // Nor does a speedy bingo's clock run on past the fair's end.
    const double fairLeft = item->GetExpireTimeLeftInSeconds(now).value_or(left);
    // With 300 seconds left on the speedy bingo and 120 on the event, the label shows 120. An
    // event without an expiry time falls back to the speedy bingo's own time, so the minimum
    // changes nothing.
    BingoMenuUtils::ShowCountdown(timeLabel, static_cast<float>(std::min<double>(left, fairLeft)), prevTimeLeft);
}
