/*
 * Shows the selected line of the order and carries out its completion. An owner pays with his
 * goods, after an offer to buy what is missing, and gets the reward at once. A visitor's help is
 * first sent off, and the reward follows only when OnHelpEvent() brings an accepted answer. Both
 * ways end in OnSubOrderCompleted(), which plays the prizes and updates the menu. The selected
 * entry can vanish while another menu is open, so the later steps test it or hold on to the line
 * itself.
 */
#include "game/orders/truck/menus/FoodTruckOrderDetail.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/templates/Fields.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "game/foundation/localisation/LocalizationUtils.h"
#include "game/foundation/shell/MainController.h"
#include "game/foundation/shell/menus/LoadingMenu.h"
#include "game/foundation/time/DateTimeManager.h"
#include "game/items/LocalPlayer.h"
#include "game/items/costs/CashCostDescription.h"
#include "game/items/costs/CostGroupDescription.h"
#include "game/orders/truck/FoodTruckAnalytics.h"
#include "game/orders/truck/FoodTruckOrderItem.h"
#include "game/orders/truck/menus/FoodTruckEntry.h"
#include "game/orders/truck/menus/FoodTruckMenu.h"
#include "game/orders/truck/menus/FoodTruckUtils.h"
#include "game/production/ingredients/IngredientUtils.h"
#include "game/server/menus/ServerErrorDialogMenu.h"
#include "game/server/records/ResponseNodes.h"
#include "game/server/requests/ServerManager.h"
#include "game/social/help/HelpService.h"
#include "game/ui/dialogs/PurchaseConfirmMenu.h"
#include "game/ui/flying/FlyingPrize.h"
#include "game/ui/menus/MenuBase.h"
#include "game/ui/tooltips/IngredientToolTip.h"

namespace {

constexpr std::string_view kNothingSelectedText = "Select an order on the left";
constexpr std::string_view kNothingToHelpWithText = "FoodTruckNothingToHelpWith";
constexpr std::string_view kLineCompleteText = "Order Complete";
constexpr std::string_view kPrizeAnchors[] = {"anchor01", "anchor02", "anchor03", "anchor04", "anchor05"};
constexpr std::string_view kPrizeAnimation = "FTReward";
constexpr std::string_view kHelpAlreadyReceivedText = "FoodTruckHelpAlreadyReceived";
// The method codes of helping with a line, with its goods or for cash: a failure of either means that somebody has
// helped already.
constexpr int HELP_WITH_FOOD_TRUCK_ORDER = 402;
constexpr int HELP_WITH_FOOD_TRUCK_ORDER_FOR_CASH = 403;

}  // namespace

void FoodTruckOrderDetail::DeclareFields(Fields& fields) {
    fields.Add("coinLabel", coinLabel);
    fields.Add("expLabel", expLabel);
    fields.Add("quantityLabel", quantityLabel);
    fields.Add("infoLabel", infoLabel);
    fields.Add("contents", contents);
    fields.Add("completeButton", completeButton);
    fields.Add("visitingCompleteButton", visitingCompleteButton);
    fields.Add("helpButton", helpButton);
    fields.Add("helpLabel", helpLabel);
    fields.Add("iconContainer", iconContainer);
    fields.Add("prizeContainer", prizeContainer);
    fields.Add("prizeTemplate", prizeTemplate);
    fields.Operation("AskForHelp", &FoodTruckOrderDetail::AskForHelp);
    fields.Operation("OnPressComplete", &FoodTruckOrderDetail::TryCompleteSubOrder);
}

// Called after the grid is rebuilt. With no entry selected, the hint is chosen again, since it
// depends on this value; an existing selection is left as it is.
void FoodTruckOrderDetail::SetAnyLineOpenToVisitor(bool value) {
    anyLineOpenToVisitor = value;
    if (!selectedEntry) {
        OnSelectOrder(nullptr);
    }
}

// Null means that the selection was cleared, and brings up a hint in place of the contents.
void FoodTruckOrderDetail::OnSelectOrder(FoodTruckEntry* entry) {
    selectedEntry = entry;
    if (!entry) {
        ShowInfo(isVisiting && !anyLineOpenToVisitor ? kNothingToHelpWithText : kNothingSelectedText);
        return;
    }
    // The contents are switched on before SetEntry(), because Refresh() inside it may switch back
    // to the info text for a line already collected. The other way round, that text would be
    // hidden again.
    infoLabel->SetActive(false);
    contents->SetActive(true);
    SetEntry(entry);
}

// Without a ServerManager no dialog appears and onConfirm is not called.
void FoodTruckOrderDetail::ShowFoodTruckHelpAlreadyReceivedDialog(std::function<void()> onConfirm) {
    if (ServerManager* server = ServerManager::Instance()) {
        const Ptr<ServerErrorNode> error = ServerManager::GetServerErrorNode(kHelpAlreadyReceivedText, nullptr);
        server->ShowActionFailedDialog(error, ServerErrorDialogMenu::ERROR_GENERIC, std::move(onConfirm),
                                       /*shouldCloseOnExit=*/true, /*disabledDuration=*/0);
    }
}

void FoodTruckOrderDetail::ShowInfo(std::string_view textId) {
    infoLabel->SetActive(true);
    infoLabel->SetText(Utils::LocalizationUtils::Get(textId));
    contents->SetActive(false);
}

void FoodTruckOrderDetail::SetEntry(FoodTruckEntry* entry) {
    IngredientItemDescription* ingredient = entry->Ingredient()->ingredientItemDescription;
    FoodTruckUtils::SetItemIcon(iconContainer, ingredient);
    IngredientToolTipHook::SetItem(contents, ingredient);
    Refresh();
}

// Needs a selected entry. The rewards are worked out for the local player, so a visitor sees what
// he would get himself.
void FoodTruckOrderDetail::Refresh() {
    const FoodTruckOrderIngredient& line = *selectedEntry->Ingredient();
    LocalPlayer& player = *MainController::GetLocalPlayer();
    // Reads as stock over need: a player with 3 of the 5 items wanted sees "3/5", and one with
    // more than enough sees, for example, "8/5".
    quantityLabel->SetText(fmt::format("{}/{}", player.GetItemCount(line.IngredientId()), line.count));
    coinLabel->SetText(std::to_string(line.GetRewardCoin(player)));
    expLabel->SetText(std::to_string(line.GetRewardExp(player)));

    // Help can be asked for only while the order allows a request and this line has none yet.
    helpButton->SetInteractable(line.Order()->IsHelpRequestAvailable() && !line.HasRequestHelp());
    helpLabel->SetText(line.Order()->GetHelpRequestProgressString());
    helpButton->SetActive(!isVisiting);
    completeButton->SetActive(!isVisiting);
    visitingCompleteButton->SetActive(isVisiting);
    // This stays last, as ShowInfo() hides the contents filled in above.
    if (line.HasRewardBeenCollected()) {
        ShowInfo(kLineCompleteText);
    }
}

void FoodTruckOrderDetail::AskForHelp() {
    FoodTruckOrderIngredient& line = *selectedEntry->Ingredient();
    line.Order()->AskForHelp(line);
    // Both views are redrawn: the entry for its help icon, and this pane for the button and the
    // request progress.
    selectedEntry->Refresh();
    Refresh();
}

// Handles the complete button of owner and visitor alike. A visitor who lacks nothing helps with
// his goods, and one who lacks something is asked to confirm a cash price. An owner may be offered
// the missing items first.
void FoodTruckOrderDetail::TryCompleteSubOrder() {
    if (isVisiting) {
        LocalPlayer& helper = *MainController::GetLocalPlayer();
        const Ptr<CostGroupDescription> cost = selectedEntry->Ingredient()->GetCost();
        const int cashPrice = IngredientUtils::GetMissingIngredientCashCostFromCost(*cost, helper);
        // A price below 1 means that there is nothing to pay for, so the goods are used and no
        // confirmation is needed.
        if (cashPrice < 1) {
            CompleteHelpingSubOrder(false);
            return;
        }
        const auto cashCost = Make<CashCostDescription>();
        cashCost->amount = cashPrice;
        Menus::purchaseConfirmMenu->Show(
            Utils::LocalizationUtils::Get(IngredientUtils::GetBuyMissingItemsTextId(cost->costs)), cashCost,
            GetMenuBase(), Bind(this, [this] { CompleteHelpingSubOrder(true); }));
        return;
    }
    // The line is held here, and by the callback below, because a purchase can outlast the
    // selected entry.
    const Ptr<FoodTruckOrderIngredient> line = selectedEntry->Ingredient();
    if (line->HasRewardBeenCollected()) {
        // A friend has just helped, so there is nothing left to buy.
        Refresh();
        selectedEntry->Completed();
        return;
    }
    LocalPlayer& player = *MainController::GetLocalPlayer();
    const auto onBought = Bind(this, [this, line](ZarvoAnalyticsEvent*) { CompleteLocalSubOrder(*line); });
    const bool isOffered = IngredientUtils::TryShowBuyMissingIngredientsFromCost(
        line->GetCost(), player, GetMenuBase(),
        FoodTruckAnalytics::CreateBuyMissingIngredientsGemSpendAnalyticsEvent(*line, player), onBought,
        /*validation=*/true);
    // When a purchase is offered, onBought completes the line later. Completing it here as well
    // would run the collection twice.
    if (!isOffered) {
        CompleteLocalSubOrder(*line);
    }
}

void FoodTruckOrderDetail::CompleteLocalSubOrder(FoodTruckOrderIngredient& line) {
    LocalPlayer& player = *MainController::GetLocalPlayer();
    // Taken before TryCollectReward(), which can change the player's stock, and sent only if the
    // collection succeeds.
    const IngredientUtils::Ingredients lastThoughts =
        IngredientUtils::GetLastThoughtIngredients(player, *line.GetCost());
    LootRewards rewards;
    if (line.TryCollectReward(player, NowUtc(), rewards)) {
        IngredientUtils::SendLastThoughtAnalyticsEvents(player, lastThoughts);
        OnSubOrderCompleted(rewards);
    }
}

void FoodTruckOrderDetail::CompleteHelpingSubOrder(bool withCash) {
    // The cash path arrives here from a confirmation menu, so the selection may be gone by now. In
    // that case nothing is sent.
    const Ptr<FoodTruckOrderIngredient> line = selectedEntry ? selectedEntry->Ingredient() : nullptr;
    if (!line || !line->TryCompleteHelperReward(withCash)) {
        return;
    }
    // The answer comes later through helpEvent, so the line is remembered apart from the
    // selection, which may change in the meantime.
    helpingLine = line;
    if (HelpService* help = HelpService::Instance()) {
        help->helpEvent.Subscribe(this, &FoodTruckOrderDetail::OnHelpEvent);
    }
    if (LoadingMenu* loading = Menus::loadingMenu) {
        loading->Show(Utils::LocalizationUtils::Get("Loading..."));
    }
}

// Finishes a visitor's help. The reward is given only if the answer was accepted and a line is
// still waiting for it; otherwise the views are redrawn and a dialog says that help was already
// received.
void FoodTruckOrderDetail::OnHelpEvent(HelpResultNode* result) {
    // Taking the line out and clearing the field at once means that one request can give its
    // reward only once.
    const Ptr<FoodTruckOrderIngredient> line = std::exchange(helpingLine, nullptr);
    // The game's own server gives the code as the error's; the method's code names it too.
    const auto isRefusal = [](const Ptr<ServerErrorNode>& error) {
        const auto isTruckCode = [](int code) {
            return code == HELP_WITH_FOOD_TRUCK_ORDER || code == HELP_WITH_FOOD_TRUCK_ORDER_FOR_CASH;
        };
        return error && (isTruckCode(error->methodCode) || isTruckCode(error->errorCode));
    };
    // A missing result or an overall error rejects the help. In the list of errors only the two
    // truck codes count, in either field: an errorCode of 403 is a refusal whatever the methodCode
    // says, while an entry with neither code is passed over.
    const bool accepted = result && !result->error && std::ranges::none_of(result->errors, isRefusal);
    if (!accepted || !line) {
        if (selectedEntry) {
            Refresh();
            selectedEntry->Completed();
        }
        // Here the subscription and the loading menu are left to the dialog's callback, whereas an
        // accepted answer clears them right away.
        ShowFoodTruckHelpAlreadyReceivedDialog(Bind(this, &FoodTruckOrderDetail::OnHelpEventCompleted));
        return;
    }
    OnHelpEventCompleted();
    LocalPlayer& player = *MainController::GetLocalPlayer();
    const IngredientUtils::Ingredients lastThoughts =
        IngredientUtils::GetLastThoughtIngredients(player, *line->GetCost());
    IngredientUtils::SendLastThoughtAnalyticsEvents(player, lastThoughts);
    LootRewards rewards;
    line->OnCompletedHelperReward(player, NowUtc(), rewards);
    OnSubOrderCompleted(rewards);
}

// Undoes what CompleteHelpingSubOrder() set up while waiting: the subscription and the loading
// menu.
void FoodTruckOrderDetail::OnHelpEventCompleted() {
    if (HelpService* help = HelpService::Instance()) {
        help->helpEvent.Unsubscribe(this, &FoodTruckOrderDetail::OnHelpEvent);
    }
    if (LoadingMenu* loading = Menus::loadingMenu) {
        loading->Hide();
    }
}

void FoodTruckOrderDetail::OnSubOrderCompleted(const LootRewards& rewards) {
    CreateFlyingPrizes(rewards);
    if (selectedEntry) {
        Refresh();
        // Completed() redraws the entry and lets the menu swap its dismiss button for the complete
        // button if this was the last open line.
        selectedEntry->Completed();
    } else if (GetMenuBase()->IsShown()) {
        // The menu was hidden during the purchase, and has made its entries anew.
        Menus::foodTruckMenu->RefreshOrders();
    }
    // Checked last, because closing the menu clears the entries that the steps above still use.
    if (MainController::GetLocalPlayer()->CanLevelUp()) {
        Menus::foodTruckMenu->CloseMenu();
    }
}

void FoodTruckOrderDetail::CreateFlyingPrizes(const LootRewards& rewards) {
    std::vector<std::string> anchors;
    for (std::size_t i = 0; i < rewards.size(); ++i) {
        // The anchors repeat when there are more rewards than places: the sixth reward, with i =
        // 5, starts from "anchor01" again.
        anchors.emplace_back(kPrizeAnchors[i % std::size(kPrizeAnchors)]);
    }
    FlyingPrize::CreateFlyingPrizes(prizeContainer, prizeTemplate, MainController::GetLocalPlayer(), rewards, anchors,
                                    kPrizeAnimation);
}
