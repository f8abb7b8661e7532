/*
 * Treats a list of costs as one price that is paid in full or not at all. Wrappers are first
 * replaced by the costs they stand for at that moment, and checks, payments and refunds then work
 * on the resulting list. FindFirstUnaffordable is the heart of it: CanAfford asks whether it finds
 * nothing, and the menu jump uses what it finds. The remaining methods read and write the list as
 * XML or describe it as text.
 */
#include "game/items/costs/CostGroupDescription.h"

#include <algorithm>

#include "game/foundation/shell/MainController.h"
#include "game/gamedata/descriptions/XmlFields.h"
#include "game/items/ItemXmlToTypeMappings.h"
#include "game/items/costs/CashCostDescription.h"
#include "game/items/costs/CoinCostDescription.h"
#include "game/items/costs/ItemCostDescription.h"
#include "game/items/costs/WrapperCostDescription.h"

namespace {

/// The costs as they apply now. Paying one may change what a later wrapper stands for, so they are settled first.
std::vector<CostDescription*> Resolve(const CostGroupDescription::Costs& costs, LocalPlayer& player) {
    std::vector<CostDescription*> resolved;
    for (CostDescription* cost : costs) {
        CostDescription* actual = CostGroupDescription::GetActualCostDescription(cost, player);
        // A wrapper that yields no actual cost stays in the list as itself, so the result has no
        // gaps and matches the costs one for one.
        resolved.push_back(actual ? actual : cost);
    }
    return resolved;
}

// Kinds of cost other than these three give no text, and the caller leaves them out.
OptionalText DiffDisplay(const CostDescription* cost) {
    if (const auto* coins = As<CoinCostDescription>(cost)) {
        return "Coin: " + std::to_string(coins->amount);
    }
    if (const auto* cash = As<CashCostDescription>(cost)) {
        return "Cash: " + std::to_string(cash->amount);
    }
    if (const auto* items = As<ItemCostDescription>(cost)) {
        const ItemDescription* item = items->GetItemDescription();
        // An id without a description still shows up with its number, so that differing ids remain
        // distinguishable in the text.
        const std::string name = item ? item->Name() : "UNKNOWN ITEM " + std::to_string(items->ItemDescriptionId());
        return name + ": " + std::to_string(items->amount);
    }
    return std::nullopt;
}

}  // namespace

CostGroupDescription::Costs CostGroupDescription::ParseCosts(const XmlElement& element) {
    return CostXmlToTypeMappings::ParseChildXmlElements(element);
}

void CostGroupDescription::AddCostsToXmlElement(XmlElement element, const Costs& costs) {
    for (const CostDescription* cost : costs) {
        CostXmlToTypeMappings::Instance().Write(element, cost);
    }
}

// Gives back the cost itself unless it is a wrapper. The result can be null for a wrapper, which
// Resolve allows for.
CostDescription* CostGroupDescription::GetActualCostDescription(CostDescription* cost, LocalPlayer& player) {
    const auto* wrapper = As<WrapperCostDescription>(cost);
    return wrapper ? wrapper->GetActualCost(player) : cost;
}

void CostGroupDescription::DeclareFields(XmlFields& fields) {
    Description::DeclareFields(fields);
    fields.Kinds<CostXmlToTypeMappings>(costs);
}

// Checks each cost alone and then together with the earlier ones that draw on the same balance.
// With 100 coins, prices of 60 and 70 each pass alone, but the second brings the sum to 130 and is
// returned as the one that fails.
CostDescription* CostGroupDescription::FindFirstUnaffordable(LocalPlayer& player, int count) const {
    std::vector<const AmountCostDescription*> amounts;
    for (CostDescription* cost : Resolve(costs, player)) {
        if (!cost->CanAfford(player, count)) {
            return cost;
        }
        const auto* amountCost = As<AmountCostDescription>(cost);
        if (!amountCost) {
            continue;
        }
        // Added before the sum, so that the loop below counts this cost too.
        amounts.push_back(amountCost);
        std::int64_t needed = 0;
        for (const AmountCostDescription* earlier : amounts) {
            // Summed in 64 bits, as several large prices could exceed an int together even where
            // each fits.
            needed += earlier->SharesBalanceWith(*amountCost) ? std::int64_t{count} * earlier->amount : 0;
        }
        if (needed > amountCost->GetAmountOwned(player)) {
            return cost;
        }
    }
    return nullptr;
}

bool CostGroupDescription::CanAfford(LocalPlayer& player, int count) const {
    return FindFirstUnaffordable(player, count) == nullptr;
}

// Takes the costs in list order without checking them first. TryDeductFromPlayer is the one that
// checks.
void CostGroupDescription::DeductFromPlayer(LocalPlayer& player, int count, AnalyticsEvent* eventSource) const {
    for (const CostDescription* cost : Resolve(costs, player)) {
        cost->DeductFromPlayer(player, count, eventSource);
    }
}

void CostGroupDescription::DeductFromPlayer(LocalPlayer& player, AnalyticsEvent* eventSource) const {
    DeductFromPlayer(player, 1, eventSource);
}

bool CostGroupDescription::TryDeductFromPlayer(LocalPlayer& player, int count, AnalyticsEvent* eventSource) const {
    if (!CanAfford(player, count)) {
        return false;
    }
    DeductFromPlayer(player, count, eventSource);
    return true;
}

bool CostGroupDescription::TryDeductFromPlayer(LocalPlayer& player, AnalyticsEvent* eventSource) const {
    return TryDeductFromPlayer(player, 1, eventSource);
}

void CostGroupDescription::RefundPlayer(LocalPlayer& player, int count) const {
    // Wrappers are settled again at the time of the refund, so what comes back follows what they
    // stand for now and not what they stood for at the payment.
    for (const CostDescription* cost : Resolve(costs, player)) {
        cost->RefundPlayer(player, count);
    }
}

bool CostGroupDescription::IsFree(LocalPlayer& player) const {
    // An empty group counts as free too, since all_of holds for an empty list.
    return std::ranges::all_of(Resolve(costs, player),
                               [](CostDescription* cost) { return As<FreeCostDescription>(cost) != nullptr; });
}

int CostGroupDescription::GetCoinCost() const {
    const auto* cost = GetCost<CoinCostDescription>();
    return cost ? cost->amount : 0;
}

int CostGroupDescription::GetCashCost() const {
    const auto* cost = GetCost<CashCostDescription>();
    return cost ? cost->amount : 0;
}

void CostGroupDescription::GotoFirstNotEnoughMenu(MenuBase* prevMenu) const {
    // Also guards the call to front() below, which needs at least one cost.
    if (costs.empty()) {
        return;
    }
    LocalPlayer* player = MainController::GetLocalPlayer();
    // Without a player, or when everything is affordable, the first cost in the list picks the
    // menu.
    const CostDescription* lacking = player ? FindFirstUnaffordable(*player) : nullptr;
    (lacking ? lacking : costs.front().Get())->GotoNotEnoughMenu(prevMenu);
}

std::string CostGroupDescription::GetCostDiffToolDisplay() const {
    if (costs.empty()) {
        return "FREE";
    }
    std::vector<std::string> texts;
    for (const CostDescription* cost : costs) {
        if (const OptionalText text = DiffDisplay(cost)) {
            texts.push_back(*text);
        }
    }
    // Sorted so that two groups with the same costs in a different order read the same, for
    // example "Cash: 5 - Coin: 100".
    std::ranges::sort(texts);
    return Join(texts, " - ");
}
