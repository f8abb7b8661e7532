/*
 * Keeps a player's order board filled. Startup takes over the saved orders, counts the finished
 * workbenches that decide how many classic orders fit, and tops the board up. UpdateOrders is the
 * full pass: it drops orders whose wait is over, creates replacements and repairs map pins, while
 * serving and skipping reach the same refill through events. A new order gets its neighbour, pin
 * and menu order before it is journalled. OnCreated has to run before OnStarted, because it sets
 * the owner that the later steps rely on.
 */
#include "game/orders/restaurant/RestaurantOrdersManager.h"

#include <algorithm>
#include <ranges>
#include <utility>

#include "game/analytics/ZarvoAnalyticsEvent.h"
#include "game/foundation/shell/MainController.h"
#include "game/foundation/time/DateTimeManager.h"
#include "game/gamedata/descriptions/DescriptionDatabase.h"
#include "game/items/LocalPlayer.h"
#include "game/items/costs/CostGroupDescription.h"
#include "game/orders/restaurant/OrderGenerator.h"
#include "game/orders/restaurant/OrderSettingDescription.h"
#include "game/orders/restaurant/UsedPredefinedOrdersItem.h"
#include "game/production/foodbuildings/FoodBuildingComponent.h"
#include "game/quests/actions/GameActionQueue.h"
#include "game/quests/actions/ScriptGameActions.h"
#include "game/quests/scripts/ScriptManager.h"
#include "game/server/journal/ValidationManager.h"
#include "game/server/records/OrderNodes.h"
#include "game/world/buildings/BuildingItem.h"
#include "game/world/buildings/BuildingItemDescription.h"
#include "game/world/buildings/BuildingManager.h"
#include "game/world/buildings/buildable/BuildableBuildingComponent.h"

namespace {

/// Introduces the jobs map to a player who has not seen it yet.
constexpr int kJobsScriptGroupId = 300300;

bool IsWorkbench(const Item::BaseItem& item) {
    const auto* description = As<BuildingItemDescription>(item.description);
    return description && description->category == ItemCategory::Workstation;
}

// Owning a workbench is not enough: one that is still under construction or not yet unpacked adds
// nothing to the board's size.
bool IsCompletedWorkbench(const Item::BaseItem& item) {
    const auto* construction = item.FindComponent<Item::BuildableBuildingComponent>();
    return IsWorkbench(item) && construction && construction->IsBuildingUnpacked();
}

// Requires a product line, a completed producer building, a kitchen that is neither cooking nor
// holding finished products, and a recipe whose cost the player can pay. The first condition that
// fails ends the check.
bool CanStartCooking(const OrderIngredient& line, LocalPlayer& player) {
    const BuildingManager* buildings = BuildingManager::Instance();
    if (!line.IsProduct() || !buildings) {
        return false;
    }
    const Building* producer = buildings->GetBuildingWithId(line.ingredientItemDescription->producerId);
    if (!producer || !producer->IsBuildingCompleted()) {
        return false;
    }
    const auto* kitchen = producer->baseItem->FindComponent<Item::FoodBuildingComponent>();
    if (!kitchen || kitchen->IsActive() || !kitchen->GetCompletedProducts().empty()) {
        return false;
    }
    const FoodBuildingProductDescription* recipe = kitchen->foodBuildingDescription->FindProduct(line.productId);
    return recipe && recipe->cost->CanAfford(player);
}

}  // namespace

void RestaurantOrdersManager::OnCreated() {
    RegisterInstance();
    owner = MainController::GetCurrentlyViewedPlayer();
    if (!owner) {
        return;
    }

    for (RestaurantClassicOrderItem* order : owner->FindAllItemsWithType<RestaurantClassicOrderItem>()) {
        PutOnBoard(order);
    }
    if (const auto* description = DescriptionDatabase::FindDescription<UsedPredefinedOrdersItemDescription>()) {
        usedPredefinedOrdersItem = As<UsedPredefinedOrdersItem>(owner->FindOrAddItem(description));
    }
    if (auto* bonusOrder = owner->FindItemWithType<RestaurantBonusOrderItem>()) {
        // A saved bonus order is taken over even while it reloads. Without one, a failed creation
        // is tried again at each level change until SetBonusOrder ends the subscription.
        SetBonusOrder(bonusOrder);
    } else if (IsOwnBoard() && !TryCreateBonusOrder()) {
        owner->LevelUpdated.Subscribe(this, &RestaurantOrdersManager::OnLevelUpdated);
    }
}

void RestaurantOrdersManager::OnStarted() {
    if (!IsOwnBoard()) {
        return;
    }
    // The count has to come first, since UpdateOrders sizes the board by it and it starts at 0.
    CountWorkbenches();
    UpdateOrders();

    const ScriptManager* scripts = ScriptManager::Instance();
    if (scripts && scripts->CanStartPersistedScriptGroup(kJobsScriptGroupId)) {
        GameActionQueue::Instance()->QueueAction(
            Make<TryStartPersistedScriptGameActionDescription>(kJobsScriptGroupId, GameActionPriority::TOP));
    }
}

// Also false without an owner, so methods that return early on it may dereference owner
// afterwards.
bool RestaurantOrdersManager::IsOwnBoard() const {
    return owner && owner->IsLocal();
}

std::vector<RestaurantOrderItem*> RestaurantOrdersManager::AllOrders() const {
    std::vector<RestaurantOrderItem*> orders(orderItems.begin(), orderItems.end());
    if (bonusOrderItem) {
        orders.push_back(bonusOrderItem);
    }
    return orders;
}

// Searches the classic orders alone; the bonus order, at menu order 0, is not found here.
RestaurantClassicOrderItem* RestaurantOrdersManager::FindOrderItemWithMenuOrder(int menuOrder) const {
    for (RestaurantClassicOrderItem* order : orderItems) {
        if (order->menuOrder == menuOrder) {
            return order;
        }
    }
    return nullptr;
}

int RestaurantOrdersManager::GetOrderReadyCount() const {
    return static_cast<int>(std::ranges::count_if(AllOrders(), &RestaurantOrderItem::CanBeServed));
}

OrderIngredient* RestaurantOrdersManager::GetFirstAffordableOrderIngredient() const {
    for (const RestaurantClassicOrderItem* order : orderItems) {
        // Orders that can already be paid for need no cooking, so their lines are passed over. The
        // search follows board order and stops at the first line that can be started.
        if (order->IsAffordable()) {
            continue;
        }
        for (OrderIngredient* line : order->OrderIngredients()) {
            if (CanStartCooking(*line, *owner)) {
                return line;
            }
        }
    }
    return nullptr;
}

void RestaurantOrdersManager::UpdateOrders() {
    if (!IsOwnBoard()) {
        return;
    }
    // Both removals are stored before they are tested. Joined directly with || in the condition, a
    // removed classic order would keep the bonus order from being looked at.
    const bool removedClassic = RemoveFinishedOrders();
    const bool removedBonus = RemoveReloadedBonusOrder();
    const int created = CreateMissingOrders();
    // Pins are repaired before the reserved one is checked, so that check sees the places the
    // orders finally hold.
    TryFixOrdersPinIds();
    TryRefreshReservedPinIdForLockedJob();
    // A negative count means a board above its size, and does not count as a change.
    if (removedClassic || removedBonus || created > 0) {
        OrdersUpdatedEvent.Fire();
    }
}

bool RestaurantOrdersManager::RemoveFinishedOrders() {
    // The loop walks a copy because it erases from orderItems. The copy also keeps a removed order
    // alive while its Uid is journalled and the owner lets go of it.
    const ClassicOrders before = orderItems;
    for (const Ptr<RestaurantClassicOrderItem>& order : before | std::views::reverse) {
        if (order->IsDiscarded() && order->IsDiscardFinished(NowUtc())) {
            std::erase(orderItems, order);
            ValidationManager::Instance()->RemoveRestaurantOrder(order->Uid());
            owner->RemoveItem(order);
        }
    }
    return orderItems.size() != before.size();
}

// bonusOrderItem is already null by the time RemoveItem runs, which is also what allows
// CreateMissingOrders to make the next one.
bool RestaurantOrdersManager::RemoveReloadedBonusOrder() {
    if (!bonusOrderItem || !bonusOrderItem->IsDiscardFinished(NowUtc())) {
        return false;
    }
    // This is not journalled: the server drops it when it hears of the next one.
    owner->RemoveItem(std::exchange(bonusOrderItem, nullptr));
    return true;
}

int RestaurantOrdersManager::CreateMissingOrders() {
    if (!IsOwnBoard()) {
        return 0;
    }
    const int missing = GetMaxOrderCount() - static_cast<int>(orderItems.size());
    // Starts at 0 when places are free, and at the negative surplus otherwise. With room for 3 and
    // 5 on the board, missing and created are both -2, the loop is skipped and -2 is returned, or
    // -1 if a bonus order follows.
    int created = std::min(missing, 0);
    // A failed creation ends the loop, so the board may stay short until the next call.
    while (created < missing && CreateOrder()) {
        ++created;
    }
    // Repeated here because OnOrderServed comes straight to this method without passing through
    // UpdateOrders. After an earlier removal the pointer is null and the call does nothing.
    RemoveReloadedBonusOrder();
    if (!bonusOrderItem && TryCreateBonusOrder()) {
        ++created;
    }
    return created;
}

bool RestaurantOrdersManager::CreateOrder() {
    const Ptr<RestaurantClassicOrderItem> order = OrderGenerator(*owner, orderItems, lastServedOrderItem)
                                                      .CreateClassicOrder(GetMaxOrderCount(), usedPredefinedOrdersItem);
    // Nothing has been stored up to this point, so a failure leaves the board, the player and the
    // journal untouched.
    if (!order || !order->SetOrderNpc(orderItems, lastServedOrderItem)) {
        return false;
    }
    order->pinId = GetRandomFreePinId();
    pinIdForLastJobCreated = order->pinId;
    // Chosen before PutOnBoard, so that the search compares against the other orders and not this
    // one.
    order->menuOrder = FindFreeMenuOrder();
    PutOnBoard(order);
    owner->AddItem(order);
    // Noting the predefined order with its description id passes the use on to the item that the
    // generator receives at the next creation.
    if (order->IsPredefinedOrder() && usedPredefinedOrdersItem) {
        usedPredefinedOrdersItem->AddPredefinedOrder(order->PredefinedOrderId(), order->description->id);
    }
    Announce(*order);
    return true;
}

bool RestaurantOrdersManager::TryCreateBonusOrder() {
    const Ptr<RestaurantBonusOrderItem> order =
        OrderGenerator(*owner, orderItems, lastServedOrderItem).CreateBonusOrder();
    if (!order || !order->SetOrderNpc(orderItems, lastServedOrderItem)) {
        return false;
    }
    order->pinId = GetRandomFreePinId();
    // The bonus order has a fixed menu order below the classic range, which starts at 20, so it
    // needs no search for a free one.
    order->menuOrder = FIRST_BONUS_MENU_ORDER;
    owner->AddItem(order);
    Announce(*order);
    SetBonusOrder(order);
    return true;
}

// The journal record is built from the order as it stands, so pin, menu order and neighbour must
// be set before this call.
void RestaurantOrdersManager::Announce(RestaurantOrderItem& order) {
    ValidationManager::Instance()->CreateRestaurantOrder(order.GetOrderItemNode());
    order.CreateOrderAnalyticsEvent(AnalyticsEventName::orderGenerated)->Send();
}

void RestaurantOrdersManager::PutOnBoard(RestaurantClassicOrderItem* order) {
    orderItems.emplace_back(order);
    order->ServedEvent.Subscribe(this, &RestaurantOrdersManager::OnOrderServed);
    order->DiscardSkippedEvent.Subscribe(this, &RestaurantOrdersManager::OnDiscardSkipped);
}

void RestaurantOrdersManager::SetBonusOrder(RestaurantBonusOrderItem* order) {
    bonusOrderItem = order;
    order->ServedEvent.Subscribe(this, &RestaurantOrdersManager::OnBonusOrderServed);
    // Runs for a loaded bonus order as well as a new one, so level changes stop creating bonus
    // orders however this one came about.
    owner->LevelUpdated.Unsubscribe(this, &RestaurantOrdersManager::OnLevelUpdated);
}

// Gives the lowest free number, filling gaps first: with 20, 21 and 23 in use the result is 22.
int RestaurantOrdersManager::FindFreeMenuOrder() const {
    int menuOrder = FIRST_CLASSIC_MENU_ORDER;
    while (FindOrderItemWithMenuOrder(menuOrder)) {
        ++menuOrder;
    }
    return menuOrder;
}

int RestaurantOrdersManager::GetMaxOrderCount() const {
    return OrderSettingDescription::Instance()->GetOrderCount(workbenchCompletedCount);
}

// Compares with the largest board the settings offer, not with the current size. A board that is
// full for the present workbenches can therefore still give false.
bool RestaurantOrdersManager::HasMaxPossibleOrders() const {
    return std::ssize(orderItems) >= OrderSettingDescription::Instance()->GetMaxOrderCount();
}

int RestaurantOrdersManager::GetNextWorkbenchCountRequirement() const {
    const auto* next = OrderSettingDescription::Instance()->GetNextLevelOrderCountDescription(workbenchCompletedCount);
    return next ? next->workbenchCount : 0;
}

bool RestaurantOrdersManager::IsPinTaken(int pinId) const {
    // The null test is for bonusOrderItem, which may be empty.
    const auto hasPin = [pinId](const RestaurantOrderItem* order) { return order && order->pinId == pinId; };
    return hasPin(bonusOrderItem) || std::ranges::any_of(orderItems, hasPin);
}

// The reserved pin is left out although no order holds it, so new orders cannot land on it. With 1
// and 2 taken and 3 reserved, pins 4 to 14 remain.
std::vector<int> RestaurantOrdersManager::CollectAllFreePinIds() const {
    std::vector<int> free;
    for (int pinId = 1; pinId <= PINS_SLOTS_AVAILABLE; ++pinId) {
        if (pinId != reservedPinIdForLockedJob && !IsPinTaken(pinId)) {
            free.push_back(pinId);
        }
    }
    return free;
}

int RestaurantOrdersManager::GetRandomFreePinId() const {
    return Utils::RandomUtils::PickRandom(CollectAllFreePinIds());
}

void RestaurantOrdersManager::TryFixOrdersPinIds() {
    for (RestaurantOrderItem* order : AllOrders()) {
        if (order->pinId < 1 || order->pinId > PINS_SLOTS_AVAILABLE) {
            // The new pin is stored at once, so the next order in the loop already sees it as
            // taken.
            order->pinId = GetRandomFreePinId();
        }
    }
}

// A reserved pin that is still free is kept, so repeated updates do not move the locked job around
// the map.
void RestaurantOrdersManager::TryRefreshReservedPinIdForLockedJob() {
    if (reservedPinIdForLockedJob < 1 || IsPinTaken(reservedPinIdForLockedJob)) {
        reservedPinIdForLockedJob = GetRandomFreePinId();
    }
}

void RestaurantOrdersManager::ForceRefreshReservedPinIdForLockedJob() {
    // Clearing it first makes the old pin a candidate again, so the new choice may be the same
    // place.
    reservedPinIdForLockedJob = 0;
    TryRefreshReservedPinIdForLockedJob();
}

int RestaurantOrdersManager::TakePinIdForLastJobCreated() {
    return std::exchange(pinIdForLastJobCreated, 0);
}

void RestaurantOrdersManager::CountWorkbenches() {
    // Workbenches in the stash count too, so storing one does not shrink the board.
    workbenchCompletedCount =
        owner->GetItemCount(IsCompletedWorkbench) + owner->GetStatefulItemCountInStash(IsCompletedWorkbench);

    if (BuildingManager* buildings = BuildingManager::Instance()) {
        buildings->BuildingCreatedEvent.Subscribe(this, &RestaurantOrdersManager::TryAddUncompleteWorkstation);
        for (Building* building : buildings->Buildings()) {
            TryAddUncompleteWorkstation(building);
        }
    }
}

// Watches workbenches that are not yet unpacked. Finished ones are already in the count, and a
// duplicate would be counted twice on unpacking, so both are turned away.
void RestaurantOrdersManager::TryAddUncompleteWorkstation(Building* building) {
    const Ptr<Item::BuildableBuildingComponent> construction =
        building->baseItem->FindComponent<Item::BuildableBuildingComponent>();
    if (!IsWorkbench(*building->baseItem) || !construction || construction->IsBuildingUnpacked() ||
        std::ranges::count(uncompleteWorkstations, construction) > 0) {
        return;
    }
    construction->BuildingUnpackedEvent.Subscribe(this, &RestaurantOrdersManager::OnWorkstationUnpacked);
    uncompleteWorkstations.push_back(construction);
}

void RestaurantOrdersManager::OnWorkstationUnpacked(Item::BuildableBuildingComponent* construction) {
    construction->BuildingUnpackedEvent.Unsubscribe(this, &RestaurantOrdersManager::OnWorkstationUnpacked);
    std::erase(uncompleteWorkstations, construction);
    // No order is created here; the larger size takes effect at the next UpdateOrders or
    // CreateMissingOrders.
    ++workbenchCompletedCount;
}

void RestaurantOrdersManager::OnOrderServed(RestaurantOrderItem* order) {
    // Stored before the refill, because the generator and the choice of neighbour both receive the
    // last served order. It also keeps the order alive once it is off the board.
    lastServedOrderItem = As<RestaurantClassicOrderItem>(order);
    std::erase(orderItems, lastServedOrderItem);
    CreateMissingOrders();
    TryFixOrdersPinIds();
    OrdersUpdatedEvent.Fire();
}

void RestaurantOrdersManager::OnBonusOrderServed(RestaurantOrderItem* order) {
    // The order stays in bonusOrderItem while it reloads, and RemoveReloadedBonusOrder clears it
    // later.
    order->ServedEvent.Unsubscribe(this, &RestaurantOrdersManager::OnBonusOrderServed);
    BonusOrderServedEvent.Fire();
}

void RestaurantOrdersManager::OnDiscardSkipped(RestaurantClassicOrderItem* order) {
    // Taken off first, so that UpdateOrders counts its place as missing and can fill it.
    std::erase(orderItems, order);
    UpdateOrders();
}

void RestaurantOrdersManager::OnLevelUpdated() {
    TryCreateBonusOrder();
}
