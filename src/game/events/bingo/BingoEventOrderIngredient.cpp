/*
 * Models one order on the bingo board: a number of one ingredient to hand in for event points. The
 * constructor finds the ingredient's entry for the running event by its id, and points and discard
 * price come from that entry. TryComplete takes the payment from the owner first, and only then
 * creates the reward and marks the order complete. The node code here saves and restores just the
 * difficulty and the completed flag.
 */
#include "game/events/bingo/BingoEventOrderIngredient.h"

#include <algorithm>

#include "game/analytics/AnalyticsEvent.h"
#include "game/events/bingo/BingoEventItem.h"
#include "game/events/bingo/LootBingoPointsReward.h"
#include "game/gamedata/descriptions/XmlFields.h"
#include "game/items/LocalPlayer.h"
#include "game/items/costs/CashCostDescription.h"
#include "game/items/costs/CostGroupDescription.h"
#include "game/items/costs/ItemCostDescription.h"
#include "game/production/ingredients/IngredientUtils.h"
#include "game/server/records/TimedEventNodes.h"

namespace {

constexpr int kRestaurantOrderType = 0;

}  // namespace

void IngredientBingoEventEntryDescription::DeclareFields(XmlFields& fields) {
    Description::DeclareFields(fields);
    fields.Attribute("bingoEventId", bingoEventId);
    fields.Attribute("points", points);
    fields.Attribute("skipCash", skipCash);
    // Checked only while reading, when the values come from the data; 0 is allowed for both.
    if (fields.IsReading()) {
        fields.Require(points >= 0 && skipCash >= 0, "bingo points and discard prices cannot be negative");
    }
}

void IngredientBingoEventDescription::DeclareFields(XmlFields& fields) {
    ItemComponentDescription::DeclareFields(fields);
    fields.Children("entry", entries);
}

Ptr<Item::ItemComponent> IngredientBingoEventDescription::CreateComponent() {
    return Make<IngredientBingoEventComponent>(this);
}

// Returns the first entry when an event id is listed twice, and null when it is not listed.
IngredientBingoEventEntryDescription* IngredientBingoEventDescription::FindEventEntry(int bingoEventId) const {
    const auto found = std::ranges::find(entries, bingoEventId, &IngredientBingoEventEntryDescription::bingoEventId);
    return found == entries.end() ? nullptr : found->Get();
}

BingoEventOrderIngredient::BingoEventOrderIngredient(IngredientItemDescription* ingredient,
                                                     BingoEventItem* bingoEventItem, int count,
                                                     BingoEventOrderDifficulty difficulty)
    : RestaurantOrderIngredient(ingredient, count, kRestaurantOrderType),
      difficulty(difficulty),
      bingoEventItem(bingoEventItem) {
    // If any of these is missing, the entry stays null: the order is then worth 0 points, costs 0
    // to discard and is refused by TryComplete.
    if (ingredient && bingoEventItem && ingredient->ingredientBingoEventDescription) {
        description = ingredient->ingredientBingoEventDescription->FindEventEntry(bingoEventItem->EventId());
    }
}

BingoEventItem* BingoEventOrderIngredient::Item() const {
    return bingoEventItem.Get();
}

LocalPlayer* BingoEventOrderIngredient::Owner() const {
    return bingoEventItem ? bingoEventItem->Owner() : nullptr;
}

bool BingoEventOrderIngredient::IsCompletable() const {
    LocalPlayer* owner = Owner();
    // The stale check stands before the ingredient is used, so a stale order never reaches the id.
    return !isComplete && !IsStale() && owner && owner->GetItemCount(ingredientItemDescription->id) >= count;
}

int BingoEventOrderIngredient::SlotId() const {
    return bingoEventItem && bingoEventItem->board ? bingoEventItem->board->IndexOf(this) : -1;
}

bool BingoEventOrderIngredient::IsEventIngredient() const {
    return !IsStale() && BingoEventItem::IsTemporaryBingoEventIngredient(*ingredientItemDescription);
}

Ptr<ItemCostDescription> BingoEventOrderIngredient::GetItemCostDescription() const {
    return Make<ItemCostDescription>(ingredientItemDescription.Get(), count);
}

Ptr<CostGroupDescription> BingoEventOrderIngredient::GetCost() const {
    // The empty cost cannot complete a stale order for free, as TryComplete turns such orders away
    // before it asks for the cost.
    if (IsStale()) {
        return Make<CostGroupDescription>();
    }
    return Make<CostGroupDescription>(CostGroupDescription::Costs{GetItemCostDescription()});
}

int BingoEventOrderIngredient::GetPoints() const {
    // The entry holds points for one unit: 15 points and a count of 4 give 60. The discard price
    // below is for the whole order and is not multiplied.
    return description ? description->points * count : 0;
}

Ptr<CashCostDescription> BingoEventOrderIngredient::CreateSkipCashCost() const {
    return Make<CashCostDescription>(description ? description->skipCash : 0);
}

Ptr<CashCostDescription> BingoEventOrderIngredient::GetMissingIngredientCashCost() const {
    LocalPlayer* owner = Owner();
    const int cash = owner ? IngredientUtils::GetMissingIngredientCashCostFromCost(*GetCost(), *owner) : 0;
    return Make<CashCostDescription>(cash);
}

bool BingoEventOrderIngredient::TryComplete(bool withCash, AnalyticsEvent* analyticsEvent, LootRewards& rewards,
                                            DateTime /*now*/) {
    // Cleared before any check, so a failed call leaves no rewards from an earlier one.
    rewards.clear();
    LocalPlayer* owner = Owner();
    if (isComplete || IsStale() || !description || !owner) {
        return false;
    }
    if (withCash) {
        // Cash pays for the missing part, then the owned part is taken: with 5 needed and 3 owned,
        // cash covers 2 and the 3 are deducted. The order matters, because taking the 3 first
        // would make all 5 count as missing. A failed cash payment also leaves the ingredients
        // untouched.
        if (!GetMissingIngredientCashCost()->TryDeductFromPlayer(*owner, analyticsEvent)) {
            return false;
        }
        if (const auto owned = IngredientUtils::GetAffordableItemCost(*owner, ingredientItemDescription, count)) {
            owned->DeductFromPlayer(*owner, analyticsEvent);
        }
        // Sent here only for a cash completion, after both deductions have received it.
        if (analyticsEvent) {
            analyticsEvent->Send();
        }
    } else if (!GetCost()->TryDeductFromPlayer(*owner, analyticsEvent)) {
        return false;
    }
    CompleteOrder(rewards);
    return true;
}

void BingoEventOrderIngredient::CompleteOrder(LootRewards& rewards) {
    // Replaces the whole list with a single reward for all the points; the points are not added to
    // the event item here.
    rewards = {Make<LootBingoPointsReward>(bingoEventItem.Get(), GetPoints())};
    isComplete = true;
}

Ptr<OrderIngredientNode> BingoEventOrderIngredient::WriteOrderIngredientNode() {
    const auto node = Make<BingoEventOrderIngredientNode>();
    node->difficulty = static_cast<int>(difficulty);
    node->isComplete = isComplete;
    return node;
}

void BingoEventOrderIngredient::ReadOrderIngredientNode(const OrderIngredientNode* node) {
    // A node of another kind leaves both fields as they were.
    if (const auto* saved = As<BingoEventOrderIngredientNode>(node)) {
        // A saved number outside the range from Undefined to Hard is moved to the nearer end, so
        // the cast gives a value within it.
        difficulty = static_cast<BingoEventOrderDifficulty>(
            std::clamp(saved->difficulty, static_cast<int>(BingoEventOrderDifficulty::Undefined),
                       static_cast<int>(BingoEventOrderDifficulty::Hard)));
        isComplete = saved->isComplete;
    }
}
