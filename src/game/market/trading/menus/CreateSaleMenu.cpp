/*
 * Lets the player pick one of his tradable goods, set an amount and a total price, and put them on
 * sale in the market entry that opened the menu. A cell's click hands its item to
 * OnSaleItemSelected, which sets the starting values and reveals the sale panel. Amount and price
 * are tied by currentUnitPrice: a price step recomputes it, and an amount step recomputes the
 * price from it. OnSellClick leads to TryCreateSell, which checks the sale, changes the local
 * state and then sends the request. HoldRepeatButton turns a held press into repeated steps, and
 * pressCount makes those steps grow.
 */
#include "game/market/trading/menus/CreateSaleMenu.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/physics/BoxCollider.h"
#include "engine/scene/SceneObject.h"
#include "engine/templates/Fields.h"
#include "engine/widgets/Label.h"
#include "game/foundation/localisation/LocalizationUtils.h"
#include "game/foundation/shell/MainController.h"
#include "game/gamedata/requirements/PlayerLevelRequirement.h"
#include "game/gamedata/requirements/RequirementGroup.h"
#include "game/items/LocalPlayer.h"
#include "game/items/costs/CostGroupDescription.h"
#include "game/items/costs/ItemCostDescription.h"
#include "game/market/trading/MarketSettingsDescription.h"
#include "game/market/trading/TradableDescription.h"
#include "game/market/trading/TradingManager.h"
#include "game/market/trading/menus/MarketMenu.h"
#include "game/market/trading/menus/SaleEntries.h"
#include "game/production/ingredients/IngredientItem.h"
#include "game/production/ingredients/IngredientItemDescription.h"
#include "game/production/ingredients/IngredientUtils.h"
#include "game/quests/GameEventManager.h"
#include "game/server/records/MarketNodes.h"
#include "game/ui/hud/HudGameObjectGroups.h"
#include "game/ui/menus/MenuUtils.h"
#include "game/ui/showcase/CollectibleSellConfirmMenu.h"

namespace {

constexpr const char* kCoinIcon = "UI/icons/CoinIcon";
/// The largest step of a held button is 2 to this power.
constexpr int kMostPressDoublings = 6;

const MarketSettingsDescription& Settings() {
    return MarketSettingsDescription::Get();
}

}  // namespace

void CreateSaleMenu::DeclareFields(Fields& fields) {
    SelectItemMenu::DeclareFields(fields);
    fields.Add("amountLabel", amountLabel);
    fields.Add("priceLabel", priceLabel);
    fields.Add("itemIconContainer", itemIconContainer);
    fields.Add("itemNameLabel", itemNameLabel);
    fields.Add("putOnSaleMenu", putOnSaleMenu);
    fields.Add("coinIconContainer", coinIconContainer);
    fields.Operation("OnPriceIncreaseClick", &CreateSaleMenu::OnPriceIncreaseClick);
    fields.Operation("OnPriceDecreaseClick", &CreateSaleMenu::OnPriceDecreaseClick);
    fields.Operation("OnAmountIncreaseClick", &CreateSaleMenu::OnAmountIncreaseClick);
    fields.Operation("OnAmountDecreaseClick", &CreateSaleMenu::OnAmountDecreaseClick);
    fields.Operation("OnPriceIncreasePress", &CreateSaleMenu::OnPriceIncreasePress);
    fields.Operation("OnPriceDecreasePress", &CreateSaleMenu::OnPriceDecreasePress);
    fields.Operation("OnAmountIncreasePress", &CreateSaleMenu::OnAmountIncreasePress);
    fields.Operation("OnAmountDecreasePress", &CreateSaleMenu::OnAmountDecreasePress);
    fields.Operation("OnButtonRelease", &CreateSaleMenu::OnButtonRelease);
    fields.Operation("OnSellClick", &CreateSaleMenu::OnSellClick);
}

// The entry has to be known by the time of selling: without one, TryCreateSell just closes the
// menu. A null marketMenu opens this menu without a parent.
void CreateSaleMenu::Show(MarketMenu* marketMenu, SaleEntry* saleEntry) {
    currentEntry = saleEntry;
    GetMenuBase()->Activate(marketMenu ? marketMenu->GetMenuBase() : nullptr);
}

void CreateSaleMenu::OnStarted() {
    if (coinIconContainer) {
        // Cleared first, so that the container holds a single coin icon.
        MenuUtils::Clear(coinIconContainer);
        MenuUtils::CreateFromTemplate(Template(kCoinIcon), coinIconContainer);
        MenuUtils::SetUILayer(coinIconContainer);
    }
}

// Each opening starts with nothing chosen, as OnDisabled dropped the last item. The step and sell
// handlers do nothing until an item is selected.
void CreateSaleMenu::OnEnabled() {
    amount = 1;
    price = 0;
    pressCount = 0;
    MenuUtils::SetText(amountLabel, "");
    MenuUtils::SetText(priceLabel, "");
    MenuUtils::SetText(itemNameLabel, "");
    MenuUtils::SetActive(coinIconContainer, false);
    MenuUtils::Clear(itemIconContainer);
    MenuUtils::SetActive(putOnSaleMenu, false);
    SelectItemMenu::OnEnabled();
    if (HudGameObjectGroups* hud = HudGameObjectGroups::Instance()) {
        // Saved before hiding; the other way round, OnDisabled would restore the group as hidden.
        hud->SaveActiveStates(HUD_GROUP_NAME);
        hud->SetGroupActive(HUD_GROUP_NAME, false);
    }
}

void CreateSaleMenu::OnDisabled() {
    SelectItemMenu::OnDisabled();
    selectedItem = nullptr;
    tradableComponent = nullptr;
    if (HudGameObjectGroups* hud = HudGameObjectGroups::Instance()) {
        hud->RestoreActiveStates(HUD_GROUP_NAME);
    }
}

void CreateSaleMenu::OnSaleItemSelected(Item::IngredientItem* item) {
    // Goods that cannot be traded leave the earlier choice and its values untouched.
    if (!item || !item->Tradable()) {
        return;
    }
    selectedItem = item;
    tradableComponent = item->Tradable();
    // Half the stock is proposed, rounded down: 7 owned give 3. A single item gives 0, which
    // ClampAmount raises if the least amount is higher.
    amount = item->GetItemCount() / 2;
    ClampAmount();
    pressCount = 0;
    currentUnitPrice = tradableComponent->tradableDescription->startTradingPrice;
    // The price is for the whole lot, not per item: 3 items at a starting price of 10 show 30.
    price = currentUnitPrice * amount;
    MenuUtils::Clear(itemIconContainer);
    if (item->description) {
        item->description->CreateIcon(itemIconContainer);
        MenuUtils::SetUILayer(itemIconContainer);
        MenuUtils::SetText(itemNameLabel, Utils::LocalizationUtils::Get(item->description->Name()));
    }
    UpdateLabels();
    MenuUtils::SetActive(putOnSaleMenu, true);
    ShowChosenEntry();
}

void CreateSaleMenu::ShowChosenEntry() const {
    // The other tab's cells too, so that its cell of the same goods never keeps an old mark.
    for (MarketIngredientEntry* entry : Object()->GetAllInChildren<MarketIngredientEntry>(Inactive::Include)) {
        entry->ShowChosen(selectedItem && entry->GetItem() == selectedItem.Get());
    }
}

// The item's own limit replaces the general one when it is above zero. With 12 owned and an item
// limit of 10 the result is 10; with an item limit of 0, createSaleMaxItemCount is used instead.
// With nothing selected it is 0.
int CreateSaleMenu::MaxAmount() const {
    const int own = selectedItem ? selectedItem->GetItemCount() : 0;
    const int itemLimit = tradableComponent ? tradableComponent->tradableDescription->maxTradingCount : 0;
    // Never more than he owns, whichever limit holds.
    return std::min(own, itemLimit > 0 ? itemLimit : Settings().createSaleMaxItemCount);
}

// The step doubles each time pressCount gains another PRESS_MULTIPLIER_STEP, by whole division. If
// that constant were 5, presses 1 to 4 would step by 1, 5 to 9 by 2 and 10 to 14 by 4, up to 64 at
// most.
int CreateSaleMenu::PressMultiplier() const {
    return 1 << std::min(pressCount / PRESS_MULTIPLIER_STEP, kMostPressDoublings);
}

void CreateSaleMenu::ClampAmount() {
    // The least amount wins over the most, when the player owns fewer than the least.
    if (amount < Settings().createSaleMinItemCount) {
        amount = Settings().createSaleMinItemCount;
    } else {
        amount = std::min(amount, MaxAmount());
    }
}

// The bounds are per-item prices times the amount: for 3 items at 1 to 50 each, the total stays
// within 3 to 150. The products are taken as long long so that they cannot overflow before the
// comparison.
void CreateSaleMenu::ClampPrice() {
    const long long lowest = static_cast<long long>(amount) * Settings().createSaleMinItemPrice;
    const long long highest = static_cast<long long>(amount) *
                              (tradableComponent ? tradableComponent->tradableDescription->maxTradingPrice : 0);
    if (price < lowest) {
        price = static_cast<int>(lowest);
    } else if (price > highest) {
        price = static_cast<int>(highest);
    }
}

void CreateSaleMenu::ComputeCurrentUnitPrice() {
    // With no amount there is no price per item: it stays as it was.
    if (amount != 0) {
        // Rounded to the nearest whole coin, so a total is not always kept when the amount
        // changes: 31 for 3 items gives 10 each, and a fourth item then makes the price 40.
        currentUnitPrice = static_cast<int>(std::lround(static_cast<float>(price) / static_cast<float>(amount)));
    }
    const int highest = tradableComponent ? tradableComponent->tradableDescription->maxTradingPrice : 0;
    currentUnitPrice = std::min(currentUnitPrice, highest);
    currentUnitPrice = std::max(currentUnitPrice, Settings().createSaleMinItemPrice);
}

void CreateSaleMenu::UpdateLabels() {
    MenuUtils::SetText(amountLabel, std::to_string(amount));
    MenuUtils::SetText(priceLabel, std::to_string(price));
    MenuUtils::SetActive(coinIconContainer, true);
}

// The price is clamped before the unit price is taken from it; otherwise a rejected price would
// carry over into the next amount step.
void CreateSaleMenu::ChangePrice(int step) {
    price += step;
    ClampPrice();
    ComputeCurrentUnitPrice();
    MenuUtils::SetText(priceLabel, std::to_string(price));
    MenuUtils::SetActive(coinIconContainer, true);
}

void CreateSaleMenu::OnPriceIncreaseClick() {
    // A nonzero count means that a hold has already changed the price, so the click that ends the
    // hold is swallowed and only resets the count. The other three click handlers do the same.
    if (std::exchange(pressCount, 0) != 0) {
        return;
    }
    if (selectedItem) {
        ChangePrice(1);
    }
}

void CreateSaleMenu::OnPriceDecreaseClick() {
    if (std::exchange(pressCount, 0) != 0) {
        return;
    }
    if (selectedItem) {
        ChangePrice(-1);
    }
}

void CreateSaleMenu::OnPriceIncreasePress() {
    if (selectedItem) {
        ++pressCount;
        ChangePrice(PressMultiplier());
    }
}

void CreateSaleMenu::OnPriceDecreasePress() {
    if (selectedItem) {
        ++pressCount;
        ChangePrice(-PressMultiplier());
    }
}

// A held step can jump past a limit and is clamped: at 60 of 64, a step of 8 ends at 64. A click
// moves by one, and its caller has already checked that there is room.
void CreateSaleMenu::StepAmount(int step, bool held) {
    if (held) {
        ++pressCount;
        amount += step * PressMultiplier();
        ClampAmount();
    } else {
        amount += step;
    }
    price = currentUnitPrice * amount;
    ClampPrice();
    UpdateLabels();
}

void CreateSaleMenu::OnAmountIncreaseClick() {
    if (std::exchange(pressCount, 0) != 0) {
        return;
    }
    if (selectedItem && amount < MaxAmount()) {
        StepAmount(1, false);
    }
}

void CreateSaleMenu::OnAmountDecreaseClick() {
    if (std::exchange(pressCount, 0) != 0) {
        return;
    }
    if (selectedItem && amount > Settings().createSaleMinItemCount) {
        StepAmount(-1, false);
    }
}

void CreateSaleMenu::OnAmountIncreasePress() {
    // At the limit pressCount stops growing too, since it is raised only inside StepAmount.
    if (selectedItem && amount < MaxAmount()) {
        StepAmount(1, true);
    }
}

void CreateSaleMenu::OnAmountDecreasePress() {
    if (selectedItem && amount > Settings().createSaleMinItemCount) {
        StepAmount(-1, true);
    }
}

void CreateSaleMenu::OnSellClick() {
    if (!selectedItem) {
        return;
    }
    const auto* ingredient = selectedItem->ingredientItemDescription.Get();
    // Key collectibles need a confirmation first. The answer comes through a callback, so it tests
    // that the menu still exists, and TryCreateSell checks the selection again.
    if (ingredient && ingredient->keyCollectible) {
        const Ref<CreateSaleMenu> self = this;
        CollectibleSellConfirmMenu::Create(*selectedItem->description, [self](bool confirmed) {
            if (self && confirmed) {
                self->TryCreateSell();
            }
        });
        return;
    }
    TryCreateSell();
}

// The refusal check comes before any change, so a refused sale leaves stock, entry and selection
// as they were. After it the sale is shown, recorded and taken from the stock without waiting for
// the server's answer.
void CreateSaleMenu::TryCreateSell() {
    TradingManager* market = TradingManager::instance();
    LocalPlayer* player = MainController::GetLocalPlayer();
    if (!market || !player || !selectedItem || !currentEntry) {
        GetMenuBase()->Deactivate();
        return;
    }
    // A sale that cannot be made says why, and the menu stays open for the player to change it.
    if (const std::optional<TradingManager::SaleRefusal> why = market->WhyNoSale(*selectedItem, amount, price)) {
        // The dialog's text is the first that it looks up.
        for (const auto& [name, value] : why->values) {
            Utils::LocalizationUtils::SetTempReplacementText(name, value);
        }
        TradingManager::ShowActionFailedDialog(why->textId, nullptr);
        return;
    }
    ItemDescription* description = selectedItem->description;
    CostGroupDescription cost;
    cost.costs.push_back(Make<ItemCostDescription>(description, amount));
    // Sent while the goods are still in the player's stock, since the ingredients are worked out
    // from the player and this cost.
    IngredientUtils::SendLastThoughtAnalyticsEvents(*player, IngredientUtils::GetLastThoughtIngredients(*player, cost));
    const Ptr<SaleNode> sale = Make<SaleNode>();
    sale->id = description->id;
    sale->slotId = currentEntry->GetSlotId();
    // This is the total for all the items in count, as ClampPrice bounded it.
    sale->price = price;
    sale->count = amount;
    currentEntry->SetSale(sale, true);
    market->AddActiveSale(*sale);
    player->RemoveItem(description->id, amount);
    if (GameEventManager* events = GameEventManager::Instance()) {
        events->NotifyMarketCreateSale();
    }
    market->CreateSale(*sale);
    // Dropped before closing, so that a further sell click finds nothing to sell.
    selectedItem = nullptr;
    GetMenuBase()->Deactivate();
}

// The picker's panels and entries.

bool CreateSalePanel::MatchTradableItem(const Item::BaseItem& item) const {
    const auto* ingredient = As<Item::IngredientItem>(&item);
    return ingredient && ingredient->IsTradable() && ingredient->ingredientItemDescription &&
           MatchStorageIngredientDescription(*ingredient->ingredientItemDescription);
}

// Lists what the player owns, in the order of GetOwnedItems; without a player the list is empty.
std::vector<Ptr<ItemDescription>> CreateSalePanel::GetSelectableItemDescriptions() {
    std::vector<Ptr<ItemDescription>> listed;
    const LocalPlayer* player = MainController::GetLocalPlayer();
    if (!player) {
        return listed;
    }
    for (Item::BaseItem* item : player->GetOwnedItems()) {
        if (MatchTradableItem(*item) && item->description) {
            listed.push_back(item->description);
        }
    }
    return listed;
}

void MarketIngredientEntry::DeclareFields(Fields& fields) {
    SelectItemEntry::DeclareFields(fields);
    fields.Add("nameLabel", nameLabel);
    fields.Add("lockedPanel", lockedPanel);
    fields.Add("lockedLabel", lockedLabel);
    fields.Add("chosenLook", chosenLook);
}

void MarketIngredientEntry::SetItemDescription(ItemDescription* description) {
    SelectItemEntry::SetItemDescription(description);
    LocalPlayer* player = MainController::GetLocalPlayer();
    // Goods the player does not hold leave item null: the cell then shows 0, counts as unlocked,
    // and OnSelectClick ignores it.
    item = player ? As<Item::IngredientItem>(player->FindItem(description)) : nullptr;
    MenuUtils::SetText(amountLabel, std::to_string(item ? item->GetItemCount() : 0));
    MenuUtils::SetText(nameLabel, Utils::LocalizationUtils::Get(description->Name()));
    const TradableComponent* tradable = item ? item->Tradable() : nullptr;
    const Requirements::RequirementGroup* requirements =
        tradable ? tradable->tradableDescription->sellRequirements.Get() : nullptr;
    const bool satisfied = !requirements || requirements->IsSatisfied();
    if (!satisfied) {
        const auto* level = requirements->FindRequirement<Requirements::PlayerLevelRequirement>();
        // The replacement has to be set before the "Level" text is looked up. Requirements that
        // fail without a level among them show 0.
        Utils::LocalizationUtils::SetTempReplacementText("level", level ? level->level : 0);
        MenuUtils::SetText(lockedLabel, Utils::LocalizationUtils::Get("Level"));
    }
    MenuUtils::SetActive(lockedPanel, !satisfied);
    if (auto* collider = Object()->Get<BoxCollider>()) {
        // A locked cell has its collider turned off, so it takes no clicks.
        collider->SetEnabled(satisfied);
    }
    // A tab's cells are made again as it opens: the goods chosen under the other tab keep their mark here.
    const CreateSaleMenu* menu = Object()->GetInParents<CreateSaleMenu>();
    ShowChosen(menu && item && menu->SelectedItem() == item.Get());
}

void MarketIngredientEntry::ShowChosen(bool chosen) {
    MenuUtils::SetActive(chosenLook, chosen);
}

// A cell without a chosenLook reads as not chosen, even after ShowChosen(true).
bool MarketIngredientEntry::IsChosen() const {
    return chosenLook && chosenLook->IsActiveSelf();
}

void MarketIngredientEntry::OnSelectClick() {
    if (auto* menu = Object()->GetInParents<CreateSaleMenu>(); menu && item) {
        menu->OnSaleItemSelected(item);
    }
}

void HoldRepeatButton::DeclareFields(Fields& fields) {
    fields.Add("onRepeat", onRepeat);
    fields.Add("onRelease", onRelease);
    fields.Operation("OnPress", &HoldRepeatButton::OnPress);
}

// Called for both press and release. Stopping the tasks first keeps a quick second press from
// running beside the earlier repeat, or from being cut short by a release still waiting for its
// frame.
void HoldRepeatButton::OnPress(bool down) {
    StopAllTasks();
    held = down;
    StartTask(down ? Repeat() : Release());
}

// A tap shorter than FIRST_REPEAT_DELAY is stopped before the first onRepeat, so it never counts
// as a hold.
Task HoldRepeatButton::Repeat() {
    co_await Seconds(FIRST_REPEAT_DELAY);
    while (held) {
        onRepeat.Invoke();
        co_await Seconds(REPEAT_INTERVAL);
    }
}

Task HoldRepeatButton::Release() {
    // The frame's delay lets a click from the same release be handled first, while pressCount
    // still tells that the button was held.
    co_await NextFrame();
    onRelease.Invoke();
}

void HoldRepeatButton::OnDisabled() {
    // A button disabled while held still reports its release, at once rather than through a task.
    // The exchange keeps a second disabling from reporting it again.
    if (std::exchange(held, false)) {
        onRelease.Invoke();
    }
}
