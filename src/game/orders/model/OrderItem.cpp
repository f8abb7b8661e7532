/*
 * Keeps an order's lines together with two values derived from them, the cost of serving and the
 * reward. Both are built on first use and kept; adding a line drops both, so the next call builds
 * them afresh. The reward is also saved, and a loaded order pays what was saved, while the cost is
 * always rebuilt from the lines. Saving exists in a binary and a record form, and in each the
 * reader must mirror the writer. Subclasses decide which kind of line is created and may extend
 * both forms.
 */
#include "game/orders/model/OrderItem.h"

#include <algorithm>
#include <cmath>

#include "game/analytics/AnalyticsEvent.h"
#include "game/analytics/AnalyticsEventUtils.h"
#include "game/gamedata/descriptions/DescriptionDatabase.h"
#include "game/gamedata/descriptions/XmlFields.h"
#include "game/items/costs/CostGroupDescription.h"
#include "game/items/costs/ItemCostDescription.h"
#include "game/items/rewards/LootCoinReward.h"
#include "game/items/rewards/LootExpReward.h"
#include "game/items/rewards/Loots.h"
#include "game/orders/model/OrderLines.h"
#include "game/server/records/LootNodes.h"
#include "game/server/records/OrderNodes.h"
#include "game/server/saves/BinarySaveUtils.h"
#include "game/server/saves/BinaryStream.h"
#include "game/server/saves/SerializerUtils.h"

void OrderItemDescription::DeclareFields(XmlFields& fields) {
    ItemDescription::DeclareFields(fields);
    fields.Attribute("npcId", npcId);
}

Ptr<Item::BaseItem> OrderItemDescription::CreateItem() {
    return CreateOrderItem();
}

OrderItemDescription* OrderItem::GetOrderItemDescription() const {
    return As<OrderItemDescription>(description);
}

// Lets the OrderLines helpers create lines of the subclass's kind. The function holds a bare
// pointer to this order, so it must not outlive it.
auto OrderItem::CreateLine() {
    return
        [this](IngredientItemDescription* ingredient, int count) { return CreateOrderIngredient(ingredient, count); };
}

OrderIngredient* OrderItem::AddOrderIngredientItem(IngredientItemDescription* ingredient, int count,
                                                   bool aggregateIngredients) {
    // The cost and the reward were worked out from the old lines, so both have to go before the
    // lines change.
    serveCost = nullptr;
    DropRewardLoots();
    return OrderLines::Add(orderIngredients, ingredient, count, aggregateIngredients, CreateLine());
}

OrderIngredient* OrderItem::FindOrderIngredient(const IngredientItemDescription* ingredient) const {
    return OrderLines::Find(orderIngredients, ingredient);
}

bool OrderItem::ContainsIngredient(const IngredientItemDescription* ingredient) const {
    return FindOrderIngredient(ingredient) != nullptr;
}

bool OrderItem::ContainsIngredient(const IngredientItemDescription* ingredient, int count) const {
    const OrderIngredient* line = FindOrderIngredient(ingredient);
    // The count must match exactly: a line of 3 does not contain 2.
    return line && line->count == count;
}

int OrderItem::GetTotalNumberOfIngredients() const {
    int total = 0;
    for (const OrderIngredient* line : orderIngredients) {
        total += line->count;
    }
    return total;
}

// Compares ingredients, not amounts: 2 tomatoes and 5 tomatoes count as identical. The check runs
// one way only, and equal line numbers cover the other way as long as no ingredient has two lines.
bool OrderItem::HasIdenticalIngredients(const OrderItem& other) const {
    return orderIngredients.size() == other.orderIngredients.size() &&
           std::ranges::all_of(orderIngredients, [&](const OrderIngredient* line) {
               return other.ContainsIngredient(line->ingredientItemDescription);
           });
}

void OrderItem::AddOrderIngredientAnalyticsParam(AnalyticsEvent& event, int index, AnalyticsEventParameter nameParam,
                                                 AnalyticsEventParameter amountParam,
                                                 AnalyticsEventParameter typeParam) const {
    // An index past the end or a stale line adds no parameters, so a caller may ask for more lines
    // than the order has. The index must not be negative.
    if (index >= std::ssize(orderIngredients) || orderIngredients[index]->IsStale()) {
        return;
    }
    const OrderIngredient& line = *orderIngredients[index];
    event.AddParam(nameParam, line.ingredientItemDescription->Name());
    event.AddParam(amountParam, line.count);
    event.AddParam(typeParam, EnumName(AnalyticsEventUtils::GetDeltaDnaItemType(line.ingredientItemDescription)));
}

CostGroupDescription* OrderItem::ServeCost() const {
    if (!serveCost) {
        serveCost = Make<CostGroupDescription>();
        for (const OrderIngredient* line : orderIngredients) {
            // A stale line has no item to charge for, so an order with nothing but stale lines
            // gets an empty cost group.
            if (!line->IsStale()) {
                serveCost->costs.push_back(Make<ItemCostDescription>(line->ingredientItemDescription, line->count));
            }
        }
    }
    return serveCost;
}

bool OrderItem::IsAffordable() const {
    // An order without an owner is never affordable.
    return Owner() && ServeCost()->CanAfford(*Owner());
}

Loots* OrderItem::RewardLoots() {
    // Once made, the reward stays as it is, even if a multiplier changes later, until
    // DropRewardLoots clears it or a load replaces it.
    if (!rewardLoots) {
        rewardLoots = CreateRewardLoots();
    }
    return rewardLoots;
}

int OrderItem::GetRewardCoins() {
    return OrderLines::CoinsOf(*RewardLoots());
}

int OrderItem::GetRewardExp() {
    return OrderLines::ExpOf(*RewardLoots());
}

// Takes the line's reward method as a parameter, so coins and experience share one loop. Lines
// paying 30 and 10 give 40, before the order's multiplier; stale lines add 0, and without an owner
// the sum is 0.
int OrderItem::SumOverLines(int (OrderIngredient::*reward)(LocalPlayer&) const) const {
    if (!Owner()) {
        return 0;
    }
    int sum = 0;
    for (const OrderIngredient* line : orderIngredients) {
        sum += (line->*reward)(*Owner());
    }
    return sum;
}

int OrderItem::CalculateRewardCoins() const {
    return OrderLines::ApplyRewardMultiplyer(SumOverLines(&OrderIngredient::GetRewardCoin), coinRewardMultiplier);
}

int OrderItem::CalculateRewardExp() const {
    return OrderLines::ApplyRewardMultiplyer(SumOverLines(&OrderIngredient::GetRewardExp), expRewardMultiplier);
}

Ptr<Loots> OrderItem::CreateRewardLoots() const {
    return Make<Loots>(
        LootRewards{Make<LootCoinReward>(CalculateRewardCoins()), Make<LootExpReward>(CalculateRewardExp())});
}

void OrderItem::DropRewardLoots() {
    rewardLoots = nullptr;
}

Ptr<OrderItemNode> OrderItem::GetOrderItemNode() {
    return As<OrderItemNode>(WriteSaveData());
}

void OrderItem::WriteSaveDataImpl(BinaryWriter& writer) {
    SerializerUtils::WriteDummySerializerHeader(writer);
    // Goes through RewardLoots(), so an order whose reward was never asked for gets it worked out
    // here and saved.
    RewardLoots()->WriteSaveData(writer);
    writer.WriteInt32(static_cast<int>(orderIngredients.size()));
    for (OrderIngredient* line : orderIngredients) {
        Utils::BinarySaveUtils::WriteDescription(line->ingredientItemDescription, writer);
        writer.WriteInt32(line->count);
        line->WriteSaveData(writer);
    }
}

void OrderItem::ReadSaveDataImpl(BinaryReader& reader) {
    SerializerUtils::ReadDummySerializerHeader(reader);
    rewardLoots = Make<Loots>();
    rewardLoots->ReadSaveData(reader);
    // Lines are appended to those already there, so the order is expected to have none before
    // loading.
    for (int left = reader.ReadInt32(); left > 0; --left) {
        // Read in a statement of its own, because the description comes before the count in the
        // stream and C++ does not fix the order in which the arguments of one call are evaluated.
        auto* ingredient = As<IngredientItemDescription>(Utils::BinarySaveUtils::ReadDescription(reader));
        orderIngredients.push_back(CreateOrderIngredient(ingredient, reader.ReadInt32()));
        orderIngredients.back()->ReadSaveData(reader);
    }
    // Only the cost is reset; the reward has just been read and must be kept.
    serveCost = nullptr;
}

Ptr<ItemNode> OrderItem::WriteSaveDataImpl() {
    const Ptr<OrderItemNode> node = WriteOrderItemNode();
    OrderLines::Write(*node, *RewardLoots(), orderIngredients);
    return node;
}

void OrderItem::ReadSaveDataImpl(const ItemNode& record) {
    const auto& node = RecordAs<OrderItemNode>(record);
    OrderLines::Read(node, rewardLoots, orderIngredients, CreateLine());
    serveCost = nullptr;
    // Comes last, so that the subclass finds the lines and the reward already in place.
    ReadOrderItemNode(node);
}

bool MenuOrderItem::IsDiscardFinished(DateTime now) const {
    return discardAppointment->IsCompleted(now);
}

double MenuOrderItem::GetDiscardTimeLeft(DateTime now) const {
    return discardAppointment->GetTimeLeft(now);
}

// The order's own data goes first, then a second header and the discard appointment.
// ReadSaveDataImpl takes them in the same sequence, so a change to one needs the same change in
// the other.
void MenuOrderItem::WriteSaveDataImpl(BinaryWriter& writer) {
    OrderItem::WriteSaveDataImpl(writer);
    SerializerUtils::WriteDummySerializerHeader(writer);
    discardAppointment->WriteSaveData(writer);
}

void MenuOrderItem::ReadSaveDataImpl(BinaryReader& reader) {
    OrderItem::ReadSaveDataImpl(reader);
    SerializerUtils::ReadDummySerializerHeader(reader);
    discardAppointment->ReadSaveData(reader);
}
