/*
 * Keeps the club event's board filled with orders for the viewed player. An order on the board is
 * held both here and by the player, and the manager listens for it being served, skipped or
 * expired; each of these takes it off and creates replacements. UpdateOrders covers what passes
 * with time, namely finished discards and expiry. New orders come from the description and level
 * of the active event: an express one from a predefined order, or a random one built up unit by
 * unit to a points target. OnCreated has to run first, since it finds the player and the orders
 * already owned.
 */
#include "game/guilds/events/GuildEventOrdersManager.h"

#include <algorithm>

#include "game/analytics/ZarvoAnalyticsEvent.h"
#include "game/foundation/shell/MainController.h"
#include "game/foundation/time/DateTimeManager.h"
#include "game/foundation/utils/RandomUtils.h"
#include "game/gamedata/descriptions/DescriptionDatabase.h"
#include "game/guilds/events/GuildEventDescriptions.h"
#include "game/guilds/events/GuildEventItem.h"
#include "game/guilds/events/GuildEventManager.h"
#include "game/guilds/events/GuildEventOrderItem.h"
#include "game/items/LocalPlayer.h"
#include "game/production/ingredients/IngredientItemDescription.h"
#include "game/server/journal/ValidationManager.h"
#include "game/server/records/OrderNodes.h"

void GuildEventOrdersManager::OnCreated() {
    RegisterInstance();
    owner = MainController::GetCurrentlyViewedPlayer();
    // The instance stays registered without a player, but with no owner CreateOrder returns null
    // and the board stays empty.
    if (!owner) {
        return;
    }
    // Orders the player already has go back on the board, so only the missing ones are created
    // later.
    for (GuildEventOrderItem* order : owner->FindAllItemsWithType<GuildEventOrderItem>()) {
        orders.push_back(order);
        Subscribe(order);
    }
}

void GuildEventOrdersManager::OnDestroyed() {
    RemoveInstance();
    // The orders belong to the player and may outlive the manager, so its handlers must not stay
    // attached to them.
    for (GuildEventOrderItem* order : orders) {
        Unsubscribe(order);
    }
}

// DiscardedEvent is left out on purpose of the flow: a discarded order still holds its place, and
// only the end or the skipping of its wait frees it.
void GuildEventOrdersManager::Subscribe(GuildEventOrderItem* order) {
    order->ServedEvent.Subscribe(this, &GuildEventOrdersManager::OnServed);
    order->DiscardSkippedEvent.Subscribe(this, &GuildEventOrdersManager::OnDiscardSkipped);
    order->ExpiredEvent.Subscribe(this, &GuildEventOrdersManager::OnExpired);
}

void GuildEventOrdersManager::Unsubscribe(GuildEventOrderItem* order) {
    order->ServedEvent.UnsubscribeAll(this);
    order->DiscardSkippedEvent.UnsubscribeAll(this);
    order->ExpiredEvent.UnsubscribeAll(this);
}

GuildEventItem* GuildEventOrdersManager::activeGuildEventItem() const {
    const GuildEventManager* events = GuildEventManager::Instance();
    return events ? events->activeGuildEventItem() : nullptr;
}

int GuildEventOrdersManager::activeGuildEventId() const {
    const GuildEventItem* active = activeGuildEventItem();
    return active ? active->description->id : 0;
}

const std::map<int, Ptr<GuildEventOrderItemDescription>>& GuildEventOrdersManager::OrderItemDescriptionMap() const {
    // Built on first use and then kept. The optional tells a map not yet built from one that is
    // built but empty.
    if (!orderItemDescriptionMap) {
        orderItemDescriptionMap.emplace();
        for (GuildEventOrderItemDescription* description :
             DescriptionDatabase::FindDescriptions<GuildEventOrderItemDescription>()) {
            // The first of an event stands.
            orderItemDescriptionMap->try_emplace(description->guildEventId, description);
        }
    }
    return *orderItemDescriptionMap;
}

// Holds the ingredients that have data for any club event, not just the active one, so the list
// stays valid when the event changes. IsValidIngredient does the narrowing on each use.
const std::vector<Ptr<IngredientItemDescription>>& GuildEventOrdersManager::GuildEventIngredientDescriptions() const {
    if (!guildEventIngredientDescriptions) {
        guildEventIngredientDescriptions.emplace();
        for (IngredientItemDescription* ingredient : IngredientDatabase::Instance().ingredientItemDescriptions) {
            if (ingredient->guildEventComponentDescription) {
                guildEventIngredientDescriptions->push_back(ingredient);
            }
        }
    }
    return *guildEventIngredientDescriptions;
}

GuildEventOrderItemDescription* GuildEventOrdersManager::currentOrderItemDescription() const {
    const auto& map = OrderItemDescriptionMap();
    const auto found = map.find(activeGuildEventId());
    return found == map.end() ? nullptr : found->second.Get();
}

GuildEventOrderItemLevelDescription* GuildEventOrdersManager::GetOrderItemLevelDescription() const {
    const GuildEventOrderItemDescription* description = currentOrderItemDescription();
    const GuildEventItem* active = activeGuildEventItem();
    // The event is tested as well as the description, because id 0 stands for no event and is also
    // the default guildEventId of a description.
    return description && active ? description->GetLevelDescription(active->Level()) : nullptr;
}

// A discarded express order counts too until it leaves the board, and so still takes up part of
// maxExpressOrders.
int GuildEventOrdersManager::GetExistingExpressOrderCount() const {
    return static_cast<int>(std::ranges::count_if(orders, &GuildEventOrderItem::isExpressOrder));
}

// Finds the lowest free place: 0, 1 and 3 taken gives 2. When 0, 1 and 2 are taken by three
// orders, the result is 3, the next new place.
int GuildEventOrdersManager::FindNextMenuOrderIndex() const {
    const int size = static_cast<int>(orders.size());
    for (int index = 0; index < size; ++index) {
        if (std::ranges::none_of(orders,
                                 [index](const GuildEventOrderItem* order) { return order->menuOrder == index; })) {
            return index;
        }
    }
    return size;
}

// The order served last is compared along with the board, so that it does not come straight back
// as its own replacement. Orders with different numbers of lines are not repeats, nor is a null
// one, as before the first serve.
bool GuildEventOrdersManager::IsOrderItemUnique(const OrderItem& candidate) const {
    const auto repeats = [&candidate](const OrderItem* other) {
        return other && other->OrderIngredients().size() == candidate.OrderIngredients().size() &&
               candidate.HasIdenticalIngredients(*other);
    };
    return !repeats(lastServedOrderItem) && std::ranges::none_of(orders, repeats);
}

bool GuildEventOrdersManager::IsValidIngredient(const IngredientItemDescription& ingredient) const {
    const GuildEventItem* active = activeGuildEventItem();
    if (!active || !owner || !ingredient.IsPlayerLevelRequirementSatisfied(owner->LevelNumber())) {
        return false;
    }
    const IngredientGuildEventEntryDescription* entry =
        ingredient.guildEventComponentDescription
            ? ingredient.guildEventComponentDescription->FindGuildEventEntry(activeGuildEventId())
            : nullptr;
    // Two levels gate an ingredient: the player's own, tested above, and the event's. An entry of
    // level 3 is refused while the event is at level 2.
    return entry && active->Level() >= entry->level;
}

bool GuildEventOrdersManager::IsValidPredefinedOrder(const GuildEventOrderPredefinedOrderDescription& order) const {
    const GuildEventItem* active = activeGuildEventItem();
    if (!active || !owner || order.level > active->Level()) {
        return false;
    }
    const int playerLevel = owner->LevelNumber();
    // One line with a missing or still locked ingredient rules out the whole order.
    return std::ranges::all_of(order.ingredients, [playerLevel](const PredefinedOrderIngredientDescription* line) {
        const IngredientItemDescription* ingredient = line->ingredientItemDescription;
        return ingredient && ingredient->IsPlayerLevelRequirementSatisfied(playerLevel);
    });
}

GuildEventOrderPredefinedOrderDescription* GuildEventOrdersManager::PickRandomPredefinedOrder() const {
    const GuildEventOrderItemDescription* description = currentOrderItemDescription();
    if (!description) {
        return nullptr;
    }
    std::vector<GuildEventOrderPredefinedOrderDescription*> valid;
    for (GuildEventOrderPredefinedOrderDescription* order : description->predefinedOrders) {
        if (IsValidPredefinedOrder(*order)) {
            valid.push_back(order);
        }
    }
    return Utils::RandomUtils::PickRandom(valid);
}

std::vector<Ptr<GuildEventOrderIngredient>> GuildEventOrdersManager::CreateValidOrderIngredients() const {
    std::vector<Ptr<GuildEventOrderIngredient>> valid;
    for (IngredientItemDescription* ingredient : GuildEventIngredientDescriptions()) {
        if (IsValidIngredient(*ingredient)) {
            // Made with a count of 1, so that GetEventPoints gives the worth of a single unit,
            // which is what CreateRandomOrder adds at each step.
            valid.push_back(Make<GuildEventOrderIngredient>(ingredient, 1, activeGuildEventId()));
        }
    }
    return valid;
}

// Gives the largest points found among the order's lines, the ingredient being tried and, if
// another new line may still be opened, the valid candidates. IsOrderIngredientValid uses it to
// estimate what the remaining units can bring.
int GuildEventOrdersManager::FindMaxPointsFromOrderIngredients(const GuildEventOrderItem& orderItem,
                                                               const GuildEventOrderIngredient& currentOrderIngredient,
                                                               const std::vector<Ptr<GuildEventOrderIngredient>>& valid,
                                                               int uniqueIngredientLeft, bool isExpressOrder) {
    int best = 0;
    for (const OrderIngredient* line : orderItem.OrderIngredients()) {
        if (const auto* eventLine = As<GuildEventOrderIngredient>(line)) {
            best = std::max(best, eventLine->GetEventPoints(isExpressOrder));
        }
    }
    best = std::max(best, currentOrderIngredient.GetEventPoints(isExpressOrder));
    if (uniqueIngredientLeft >= 1) {
        for (const GuildEventOrderIngredient* candidate : valid) {
            best = std::max(best, candidate->GetEventPoints(isExpressOrder));
        }
    }
    return best;
}

// Tells whether one more unit of the ingredient may be added. Here ingredientLimit is the number
// of units still allowed, this one included, while uniqueIngredientLimit is the limit of lines for
// the whole order.
bool GuildEventOrdersManager::IsOrderIngredientValid(
    const std::vector<Ptr<GuildEventOrderIngredient>>& validOrderIngredients,
    const GuildEventOrderIngredient& orderIngredient, const GuildEventOrderItem& orderItem, int uniqueIngredientLimit,
    int ingredientLimit, int curPoints, int minPoints, int maxPoints, bool isExpressOrder) {
    if (ingredientLimit <= 0) {
        return false;
    }
    const int uniqueLeft = uniqueIngredientLimit - static_cast<int>(orderItem.OrderIngredients().size());
    const bool hasLine = orderItem.ContainsIngredient(orderIngredient.ingredientItemDescription);
    // With all lines used, only an ingredient that already has one can still be added, by raising
    // its count.
    if (uniqueLeft <= 0 && !hasLine) {
        return false;
    }
    const int newTotal = curPoints + orderIngredient.GetEventPoints(isExpressOrder);
    if (newTotal > maxPoints) {
        return false;
    }
    if (newTotal < minPoints) {
        // A new ingredient uses up one of the remaining lines, so one fewer is left for the units
        // after it.
        const int best = FindMaxPointsFromOrderIngredients(orderItem, orderIngredient, validOrderIngredients,
                                                           uniqueLeft - (hasLine ? 0 : 1), isExpressOrder);
        // Refuses a unit from which the minimum looks out of reach. At 20 points, with 10 for this
        // unit, 4 units allowed and a best of 20, the order could get to 30 + 3 * 20 = 90, which
        // fails a minimum of 100; with 5 units allowed it gets to 110 and passes.
        if (newTotal + (ingredientLimit - 1) * best < minPoints) {
            return false;
        }
    }
    return true;
}

Ptr<GuildEventOrderItem> GuildEventOrdersManager::CreateRandomOrder() const {
    GuildEventOrderItemDescription* description = currentOrderItemDescription();
    const GuildEventOrderItemLevelDescription* level = GetOrderItemLevelDescription();
    if (!description || !level) {
        return nullptr;
    }
    std::vector<Ptr<GuildEventOrderIngredient>> candidates = CreateValidOrderIngredients();
    const int uniqueIngredientLimit = level->PickUniqueItemCount();
    int ingredientLimit = level->maxItemsPerOrder;
    const int minPoints = level->minNormalPoints;
    const int maxPoints = level->maxNormalPoints;
    // The + 1 lets the target be maxPoints itself. When the range is empty or reversed the minimum
    // serves as the target.
    const int target = minPoints >= maxPoints ? minPoints : Utils::RandomUtils::RangeInt(minPoints, maxPoints + 1);
    const Ptr<GuildEventOrderItem> order = description->CreateGuildEventOrderItem();
    int curPoints = 0;
    // Adds one unit per round until the target is met. With a target of 45 and a maximum of 50, an
    // order at 40 drops a 20 point candidate, as 60 is too much, and a 10 point one finishes it at
    // 50.
    do {
        // Runs from the back so that erasing an entry does not shift those still to be tested. A
        // dropped candidate does not return in later rounds.
        for (int i = static_cast<int>(candidates.size()) - 1; i >= 0; --i) {
            if (!IsOrderIngredientValid(candidates, *candidates[i], *order, uniqueIngredientLimit, ingredientLimit,
                                        curPoints, minPoints, maxPoints, false)) {
                candidates.erase(candidates.begin() + i);
            }
        }
        // With nothing left to add, the order is kept as it stands, even below its target.
        if (candidates.empty()) {
            break;
        }
        const GuildEventOrderIngredient* picked = Utils::RandomUtils::PickRandom(candidates);
        order->AddOrderIngredientItem(picked->ingredientItemDescription, 1, true);
        curPoints += picked->GetEventPoints(false);
        --ingredientLimit;
    } while (curPoints < target);
    return order;
}

// When no predefined order fits the player and event level, an express request falls back to a
// random normal order, so the place is still filled.
Ptr<GuildEventOrderItem> GuildEventOrdersManager::CreateCandidateOrder(bool express) const {
    if (express) {
        if (const GuildEventOrderPredefinedOrderDescription* predefined = PickRandomPredefinedOrder()) {
            return CreateExpressOrder(*predefined);
        }
    }
    return CreateRandomOrder();
}

Ptr<GuildEventOrderItem> GuildEventOrdersManager::CreateExpressOrder(
    const GuildEventOrderPredefinedOrderDescription& predefined) const {
    // Needs a current description. CreateCandidateOrder ensures it, since the predefined order it
    // passes was picked from that very description.
    const Ptr<GuildEventOrderItem> order = currentOrderItemDescription()->CreateGuildEventOrderItem();
    order->StartExpressOrder(predefined, NowUtc());
    return order;
}

GuildEventOrderItem* GuildEventOrdersManager::CreateOrder() {
    const GuildEventOrderItemLevelDescription* level = GetOrderItemLevelDescription();
    if (!level || !owner) {
        return nullptr;
    }
    // Decided once, before the attempts, so every candidate below is asked for with the same
    // choice.
    const bool express = GetExistingExpressOrderCount() < level->maxExpressOrders &&
                         Utils::RandomUtils::RangeFloat(0, 100) <= level->expressOrderChance;
    Ptr<GuildEventOrderItem> order;
    // Tries again while the candidate repeats another order. After MAX_CANDIDATES attempts the
    // last one is taken even if it is a repeat, which keeps a small choice of ingredients from
    // leaving the place empty.
    for (int attempt = 0; attempt < MAX_CANDIDATES; ++attempt) {
        order = CreateCandidateOrder(express);
        if (!order || IsOrderItemUnique(*order)) {
            break;
        }
    }
    if (!order) {
        return nullptr;
    }
    // Set before the order joins the board, where its own menuOrder would count as taken, and
    // before it is journalled, so the record holds the right place.
    order->menuOrder = FindNextMenuOrderIndex();
    orders.push_back(order);
    // The order needs its owner before the analytics event is made below, as the mastery bonus in
    // its points is read from the player.
    owner->AddItem(order);
    Subscribe(order);
    ValidationManager::Instance()->CreateGuildEventOrder(order->GetOrderItemNode());
    order->CreateOrderAnalyticsEvent(AnalyticsEventName::orderGenerated)->Send();
    return order;
}

int GuildEventOrdersManager::CreateMissingOrders() {
    const GuildEventOrderItemLevelDescription* level = GetOrderItemLevelDescription();
    if (!level) {
        return 0;
    }
    // With maxOrders at 6 and 4 on the board, 2 are missing. This count is also the result,
    // whatever the loop manages to create, and it is 0 or less for a full board.
    const int missing = level->maxOrders - static_cast<int>(orders.size());
    for (int i = 0; i < missing; ++i) {
        if (!CreateOrder()) {
            break;
        }
    }
    return missing;
}

void GuildEventOrdersManager::UpdateOrders() {
    const DateTime now = NowUtc();
    // TryExpire can change the board during the loop, as its handler erases the order and appends
    // new ones. Going backwards leaves the entries still to visit where they are, and the index is
    // checked against the current size each time.
    for (int i = static_cast<int>(orders.size()) - 1; i >= 0 && i < static_cast<int>(orders.size()); --i) {
        // Keeps the order alive through the branches, which may drop both the board's reference
        // and the player's.
        const Ptr<GuildEventOrderItem> order = orders[i];
        if (!owner || !owner->OwnsItem(order)) {
            // The player no longer has this order, so only the board needs tidying: nothing is
            // journalled or removed.
            TakeOffBoard(order);
        } else if (order->IsDiscarded() && order->IsDiscardFinished(now)) {
            TakeOffBoard(order);
            ValidationManager::Instance()->RemoveGuildEventOrder(order->Uid());
            owner->RemoveItem(order);
        } else {
            // Its event takes it off the board.
            order->TryExpire(now);
        }
    }
    CreateMissingOrders();
}

void GuildEventOrdersManager::RemoveAllOrders() {
    // The board is emptied first and the loop runs over the old list, which keeps the orders alive
    // meanwhile. Nothing is journalled and no replacements are made here.
    for (GuildEventOrderItem* order : std::exchange(orders, {})) {
        Unsubscribe(order);
        if (owner && owner->OwnsItem(order)) {
            owner->RemoveItem(order);
        }
    }
}

void GuildEventOrdersManager::TakeOffBoard(GuildEventOrderItem* order) {
    // Erasing may release the last reference, for instance when the player has already given the
    // order up, so one is held until the method returns.
    const Ptr<GuildEventOrderItem> kept = order;
    Unsubscribe(order);
    std::erase_if(orders, [order](const GuildEventOrderItem* on) { return on == order; });
}

void GuildEventOrdersManager::OnServed(GuildEventOrderItem* order) {
    // Set before the refill, because IsOrderItemUnique compares each new candidate with it.
    lastServedOrderItem = order;
    TakeOffBoard(order);
    CreateMissingOrders();
}

// By now the order has been paid for, journalled and taken from the player, so all that remains is
// to free its place and fill it.
void GuildEventOrdersManager::OnDiscardSkipped(GuildEventOrderItem* order) {
    TakeOffBoard(order);
    CreateMissingOrders();
}

// Usually runs inside the loop of UpdateOrders, by way of TryExpire, so the board changes while
// that loop is under way.
void GuildEventOrdersManager::OnExpired(GuildEventOrderItem* order) {
    TakeOffBoard(order);
    CreateMissingOrders();
}
