/*
 * Creates restaurant orders for the owner's level. A classic order is a hand-written one if one is
 * due, otherwise a random one, and is retried when it repeats a recent order. A random order takes
 * an order type, an experience range and a target from it, and OrderFiller then adds the
 * ingredients. The constructor gathers the recent orders and storage limits that these steps
 * share, so a generator reflects the board and storages as they were when it was made.
 */
#include "game/orders/restaurant/OrderGenerator.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "game/gamedata/descriptions/Database.h"
#include "game/gamedata/descriptions/DescriptionDatabase.h"
#include "game/items/LocalPlayer.h"
#include "game/items/storage/IngredientStorage.h"
#include "game/orders/restaurant/OrderSettingDescription.h"
#include "game/orders/restaurant/RestaurantOrderIngredient.h"
#include "game/orders/restaurant/UsedPredefinedOrdersItem.h"

namespace {

/// What orders are made from.
class OrderDatabase : public Database {
public:
    // Holds only what does not depend on the player. Level requirements are checked later, in
    // CreateRandomOrder.
    OrderDatabase() {
        for (IngredientItemDescription* ingredient : IngredientDatabase::Instance().ingredientItemDescriptions) {
            if (ingredient->IsServable() && !ingredient->IsEventIngredient()) {
                servables.push_back(
                    Make<RestaurantOrderIngredient>(ingredient, 1, RestaurantOrderTypeDescription::DEFAULT_ORDER_TYPE));
            }
        }
    }

    static OrderDatabase& Instance() { return GetInstance<OrderDatabase>(); }

    const std::vector<Ptr<RestaurantClassicOrderItemDescription>> classicOrders =
        DescriptionDatabase::FindDescriptions<RestaurantClassicOrderItemDescription>();
    const std::vector<Ptr<RestaurantBonusOrderItemDescription>> bonusOrders =
        DescriptionDatabase::FindDescriptions<RestaurantBonusOrderItemDescription>();
    /// One unit of each.
    std::vector<Ptr<RestaurantOrderIngredient>> servables;
};

template <class T>
T* FindDescriptionForLevel(const std::vector<Ptr<T>>& descriptions, int level) {
    T* best = nullptr;
    for (T* description : descriptions) {
        // The highest level not above the player's wins, and the first one on a tie. With levels
        // 1, 5 and 10, a player at level 7 gets 5. The result is null if all are too high.
        if (description->level <= level && (!best || description->level > best->level)) {
            best = description;
        }
    }
    return best;
}

}  // namespace

OrderGenerator::OrderGenerator(LocalPlayer& owner, const ClassicOrders& board,
                               const RestaurantClassicOrderItem* lastServed)
    : owner(owner), board(board), recentOrders(board.begin(), board.end()) {
    // The order just served has left the board, but a new one should not repeat it either. It
    // counts for uniqueness only, not for the shares of order types.
    if (lastServed) {
        recentOrders.push_back(lastServed);
    }
    for (const OrderSettingStorageLimitDescription* limit : OrderSettingDescription::Instance()->storageLimits) {
        const auto* storage = Item::IngredientStorage::FindStorage(owner, limit->storageId);
        // A storage that the owner lacks, or whose limit comes to 0, gets no entry, and
        // OrderFiller then treats its ingredients as unlimited.
        if (const int count = storage ? limit->GetLimitCount(storage->GetCapacity()) : 0; count > 0) {
            limits.push_back({limit->storageId, count});
        }
    }
}

Ptr<RestaurantClassicOrderItem> OrderGenerator::CreateClassicOrder(int maxOrderCount,
                                                                   const UsedPredefinedOrdersItem* used) const {
    auto* description = FindDescriptionForLevel(OrderDatabase::Instance().classicOrders, owner.LevelNumber());
    Ptr<RestaurantClassicOrderItem> order;
    for (int attempt = 0; description && attempt < CREATE_ORDER_MAX_ITERATIONS; ++attempt) {
        order = TryCreatePredefinedOrder(*description, used);
        if (!order) {
            const auto* type =
                Utils::RandomUtils::PickRandom(GetValidOrderTypeDescriptions(*description, maxOrderCount));
            order = As<RestaurantClassicOrderItem>(CreateRandomOrder(*description, type));
        }
        // A null order ends the attempts at once, since no order could be made. When every attempt
        // gives a repeat, the last one is returned all the same, so callers can't count on
        // uniqueness.
        if (!order || IsOrderItemUnique(*order)) {
            break;
        }
    }
    return order;
}

Ptr<RestaurantBonusOrderItem> OrderGenerator::CreateBonusOrder() const {
    auto* description = FindDescriptionForLevel(OrderDatabase::Instance().bonusOrders, owner.LevelNumber());
    if (!description) {
        return nullptr;
    }
    return As<RestaurantBonusOrderItem>(CreateRandomOrder(*description, description->GetOrderTypeDescription()));
}

Ptr<RestaurantClassicOrderItem> OrderGenerator::TryCreatePredefinedOrder(
    RestaurantClassicOrderItemDescription& description, const UsedPredefinedOrdersItem* used) const {
    // The pick is random, so another attempt may give a different order or none.
    const PredefinedOrder* predefined = PickPredefinedOrder(description, used);
    return predefined ? description.CreatePredefinedOrderItem(*predefined) : nullptr;
}

OrderGenerator::PredefinedOrder* OrderGenerator::PickPredefinedOrder(
    const RestaurantClassicOrderItemDescription& description, const UsedPredefinedOrdersItem* used) const {
    // Holds the orders that share the best rank so far. For ranks -1, 2, 1, 1 in this sequence it
    // goes from the first order to the one of rank 2, then to the first of rank 1, and ends with
    // both of rank 1.
    std::vector<PredefinedOrder*> candidates;
    int rank = -1;
    for (PredefinedOrder* predefined : description.predefinedOrders) {
        if ((used && used->ContainsPredefinedOrder(predefined->id, description.id)) ||
            BreaksStorageLimits(*predefined) || !IsPredefinedOrderUnique(*predefined)) {
            continue;
        }
        // An unranked order also displaces the ranked ones before it, so the game data lists the unranked first.
        if (predefined->appearRank == rank) {
            candidates.push_back(predefined);
        } else if (rank < 0 || predefined->appearRank < rank) {
            candidates = {predefined};
            rank = predefined->appearRank;
        }
    }
    // Only unranked orders have to pass the chance roll; a ranked one comes as soon as it is
    // eligible.
    if (candidates.empty() || (rank < 0 && !description.PickPredefinedOrderChance())) {
        return nullptr;
    }
    return Utils::RandomUtils::PickRandomWeightable(candidates);
}

bool OrderGenerator::BreaksStorageLimits(const PredefinedOrder& predefined) const {
    return std::ranges::any_of(limits, [&](const StorageLimit& limit) {
        return limit.count < predefined.GetIngredientCount(limit.storageId);
    });
}

bool OrderGenerator::IsPredefinedOrderUnique(const PredefinedOrder& predefined) const {
    // An equal number of lines and every ingredient present make a match, whatever the counts: 2
    // of one and 1 of another match 1 and 5 of the same two.
    return std::ranges::none_of(recentOrders, [&](const OrderItem* order) {
        return order->OrderIngredients().size() == predefined.ingredients.size() &&
               std::ranges::all_of(predefined.ingredients, [&](const PredefinedOrderIngredientDescription* line) {
                   return order->ContainsIngredient(line->ingredientItemDescription);
               });
    });
}

bool OrderGenerator::IsOrderItemUnique(const OrderItem& order) const {
    return std::ranges::none_of(recentOrders,
                                [&](const OrderItem* recent) { return recent->HasIdenticalIngredients(order); });
}

std::vector<RestaurantOrderTypeDescription*> OrderGenerator::GetValidOrderTypeDescriptions(
    const RestaurantClassicOrderItemDescription& description, int maxOrderCount) const {
    const std::int64_t totalWeight = description.GetTotalWeight();
    std::vector<RestaurantOrderTypeDescription*> valid;
    for (RestaurantOrderTypeDescription* type : description.ordersTypes) {
        const std::int64_t count = std::ranges::count_if(
            board, [&](const RestaurantOrderItem* order) { return order->orderType == type->orderType; });
        // Compares count / maxOrderCount with weight / totalWeight, multiplied out to avoid
        // division, in 64 bits against overflow. With weight 3 of 10 and 5 orders, a count of 1
        // passes (10 < 15) and 2 does not (20 < 15), so the type can reach 2 orders.
        const bool isBelowItsShare = count * totalWeight < std::int64_t{type->weight} * maxOrderCount;
        if (count < type->maxCount && isBelowItsShare) {
            valid.push_back(type);
        }
    }
    return valid;
}

Ptr<RestaurantOrderItem> OrderGenerator::CreateRandomOrder(RestaurantOrderItemDescription& description,
                                                           const RestaurantOrderTypeDescription* type) const {
    if (!type) {
        return nullptr;
    }
    const int uniqueItemCount = description.PickUniqueItemCount();
    const ExpRange range = PickTargetExpRange(*type);
    // The upper bound of RangeInt is exclusive, hence the + 1; the cap keeps that from overflowing
    // when the maximum is the largest int.
    const int targetExp =
        Utils::RandomUtils::RangeInt(range.min, std::min(range.max, std::numeric_limits<int>::max() - 1) + 1);

    const Ptr<RestaurantOrderItem> order = As<RestaurantOrderItem>(description.CreateOrderItem());
    // Only classic orders take the type's orderType, which GetValidOrderTypeDescriptions later
    // counts on the board.
    if (As<RestaurantClassicOrderItem>(order)) {
        order->orderType = type->orderType;
    }

    // The filler writes straight into the order, which may stay below the target, or even empty,
    // when no candidate fits.
    OrderFiller filler(*order, uniqueItemCount, limits, range);
    const int level = owner.LevelNumber();
    for (const RestaurantOrderIngredient* unit : OrderDatabase::Instance().servables) {
        if (unit->ingredientItemDescription->IsPlayerLevelRequirementSatisfied(level)) {
            filler.AddCandidate(unit->ingredientItemDescription, unit->GetIndividualDefaultExp(owner));
        }
    }
    filler.Fill(targetExp);
    return order;
}

ExpRange OrderGenerator::PickTargetExpRange(const RestaurantOrderTypeDescription& type) const {
    // Splits the range into an easy and a hard half without adding the two ends, which could
    // overflow. For 10 to 21, mid is 15, giving 10 to 15 and 16 to 21.
    const int mid = type.minExp + (type.maxExp - type.minExp) / 2;
    const auto hard = std::ranges::count_if(board, [&](OrderItem* order) { return order->GetRewardExp() > mid; });
    const auto easy = std::ssize(board) - hard;

    float chanceOfHard = 0.5f;
    // An even board, or an empty one, leaves the chance at one half. With a ratio of 0.3, a mostly
    // hard board gives a hard order a chance of 0.3, and a mostly easy one 0.7.
    if (hard != easy) {
        const float ratio = OrderSettingDescription::Instance()->orderDifficultyRatio;
        chanceOfHard = hard > easy ? ratio : 1 - ratio;
    }
    // When both ends are equal, mid is the maximum and the hard half would be empty, so the easy
    // half is used.
    if (Utils::RandomUtils::RangeFloat(0, 1) <= chanceOfHard && mid < type.maxExp) {
        return {mid + 1, type.maxExp};
    }
    return {type.minExp, mid};
}
