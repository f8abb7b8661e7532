/*
 * Advances a quest when an order is served, optionally only if that order asked for a given item.
 * The notification carries the order's costs as argument 0. The item filter runs first, and the
 * base class then handles the progress.
 */
#include "game/orders/quests/CompleteOrderQuestTask.h"

#include <algorithm>

#include "game/gamedata/descriptions/XmlFields.h"
#include "game/items/costs/ItemCostDescription.h"
#include "game/orders/jobs/ToolTipOpenOrderMenu.h"

namespace {

// Null costs give false, and a cost that is not an item cost is passed over. Amounts play no part.
bool AsksForItem(const QuestTaskArguments::Costs* serveCosts, int itemId) {
    return serveCosts && std::any_of(serveCosts->begin(), serveCosts->end(), [itemId](CostDescription* cost) {
               const auto* itemCost = As<ItemCostDescription>(cost);
               return itemCost && itemCost->ItemDescriptionId() == itemId;
           });
}

}  // namespace

void CompleteOrderQuestTaskDescription::DeclareFields(XmlFields& fields) {
    QuestProgressTaskDescription::DeclareFields(fields);
    fields.Attribute("costItemId", costItemId);
}

bool CompleteOrderQuestTask::TryNotifyTaskAction(LootRewards& rewards, const QuestTaskArguments& args) {
    const int itemId = DescriptionAs<CompleteOrderQuestTaskDescription>().costItemId;
    // An id below 1 turns the filter off. Otherwise a mismatch returns false before the base call,
    // so the task makes no progress.
    return (itemId < 1 || AsksForItem(args.ValueAt<QuestTaskArguments::Costs>(0), itemId)) &&
           QuestProgressTask::TryNotifyTaskAction(rewards, args);
}

void CompleteOrderQuestTask::SetReplacementText() const {
    SetReplacementName("ingredient", DescriptionAs<CompleteOrderQuestTaskDescription>().costItemId);
    QuestProgressTask::SetReplacementText();
}

Ptr<ToolTipLink> CompleteOrderQuestTask::CreateToolTipLink() const {
    return Make<ToolTipOpenOrderMenu>();
}
