/*
 * Turns the player's production, thought, supply, storage, tree, restaurant and food truck actions
 * into journal entries. Each method builds one JournalCommand under its own name, chains the
 * parameters onto it and passes it to Record, which queues the entry and logs its breadcrumb if it
 * has one. The methods neither change game state nor check arguments, so callers apply the local
 * change first and pass values that already describe the result. The quoted names and keys are
 * what goes into the request, so renaming a method or an argument must leave them as they are.
 */
#include "game/server/journal/ValidationManager.h"

#include "game/server/journal/JournalCommand.h"
#include "game/server/records/LootNodes.h"
#include "game/server/records/OrderNodes.h"

// The signature takes the product before the building, while the entry lists uid first. Both are
// plain ints, so swapped arguments compile without a warning.
void ValidationManager::StartProduction(int productId, int uid, const LootsNode* questRewards) {
    Record(JournalCommand("StartProduction")
               .Add("uid", uid)
               .Add("productId", productId)
               .AddUnlisted("questRewards", questRewards));
}

// These rewards travel under "loot", not "questRewards". An empty LootsNode stands for no loot,
// since a null record is not allowed here.
void ValidationManager::CompleteProduction(int uid, const LootsNode* loot) {
    Record(JournalCommand("CompleteProduction").Add("uid", uid).Add("loot", loot));
}

// The rewards go through Add here, whereas StartProduction passes them through AddUnlisted.
void ValidationManager::CollectProduction(int uid, const LootsNode* questRewards) {
    Record(JournalCommand("CollectProduction").Add("uid", uid).Add("questRewards", questRewards));
}

void ValidationManager::SkipProduction(int uid) {
    Record(JournalCommand("SkipProduction").Add("uid", uid));
}

void ValidationManager::IncreaseCapacity(int uid, const LootsNode* questRewards) {
    Record(JournalCommand("IncreaseCapacity").Add("uid", uid).AddUnlisted("questRewards", questRewards));
}

// The entry names a product and no building, so it is not tied to the place where the product is
// made.
void ValidationManager::LevelUpProduct(int productId, const LootsNode* questRewards) {
    Record(JournalCommand("LevelUpProduct").Add("productId", productId).AddUnlisted("questRewards", questRewards));
}

// Three ints in a row are easy to mix up: StartThought(7, 0, 42, rewards) records slotId 0,
// thoughtId 7 and thoughtSlotId 42.
void ValidationManager::StartThought(int thoughtId, int slotId, int thoughtSlotId, const LootsNode* questRewards) {
    Record(JournalCommand("StartThought")
               .Add("slotId", slotId)
               .Add("thoughtId", thoughtId)
               .Add("thoughtSlotId", thoughtSlotId)
               .AddUnlisted("questRewards", questRewards));
}

// Here thoughtSlotId comes last, after the rewards, unlike in StartThought and SkipThought.
void ValidationManager::CollectThought(int slotId, const LootsNode* questRewards, int thoughtSlotId) {
    Record(JournalCommand("CollectThought")
               .Add("slotId", slotId)
               .Add("questRewards", questRewards)
               .Add("thoughtSlotId", thoughtSlotId));
}

void ValidationManager::SkipThought(int slotId, int thoughtSlotId) {
    Record(JournalCommand("SkipThought").Add("slotId", slotId).Add("thoughtSlotId", thoughtSlotId));
}

void ValidationManager::BuyThoughtSlot(int thoughtSlotId) {
    Record(JournalCommand("BuyThoughtSlot").Add("thoughtSlotId", thoughtSlotId));
}

// The item is named only when the box is ordered. SkipBox and CollectBox identify the box by uid
// and slotId alone, so both must be the pair used here.
void ValidationManager::OrderBox(int uid, int slotId, int itemId) {
    Record(JournalCommand("OrderBox").Add("uid", uid).Add("slotId", slotId).Add("itemId", itemId));
}

void ValidationManager::SkipBox(int uid, int slotId) {
    Record(JournalCommand("SkipBox").Add("uid", uid).Add("slotId", slotId));
}

void ValidationManager::CollectBox(int uid, int slotId, const LootsNode* questRewards) {
    Record(JournalCommand("CollectBox").Add("uid", uid).Add("slotId", slotId).Add("questRewards", questRewards));
}

void ValidationManager::UpgradeSupplyShed(int uid) {
    Record(JournalCommand("UpgradeSupplyShed").Add("uid", uid));
}

void ValidationManager::StartFunctionalBuilding(int uid) {
    Record(JournalCommand("StartFunctionalBuilding").Add("uid", uid));
}

void ValidationManager::CollectFunctionalBuilding(int uid, const LootsNode* questRewards) {
    Record(JournalCommand("CollectFunctionalBuilding").Add("uid", uid).Add("questRewards", questRewards));
}

// AddUpgrade takes the old uid first and the upgraded building second, the reverse of this
// signature. Both are needed because the building may have another uid after the upgrade.
void ValidationManager::UpgradeFunctionalBuilding(const PlacedBuilding& upgraded, int layoutId, int previousUid) {
    Record(JournalCommand("UpgradeFunctionalBuilding").AddUpgrade(previousUid, upgraded).Add("layoutId", layoutId));
}

void ValidationManager::UpgradeStorage(int storageId) {
    Record(JournalCommand("UpgradeStorage").Add("storageId", storageId));
}

void ValidationManager::IncreaseStorage(int storageId) {
    Record(JournalCommand("IncreaseStorage").Add("storageId", storageId));
}

void ValidationManager::DeleteIngredient(int itemId) {
    Record(JournalCommand("DeleteIngredient").Add("itemId", itemId));
}

// The count is recorded as given; zero or a negative number is not refused here.
void ValidationManager::DiscardSticker(int itemId, int count) {
    Record(JournalCommand("DiscardSticker").Add("itemId", itemId).Add("count", count));
}

void ValidationManager::StartTree(int uid) {
    Record(JournalCommand("StartTree").Add("uid", uid));
}

void ValidationManager::SkipTree(int uid) {
    Record(JournalCommand("SkipTree").Add("uid", uid));
}

void ValidationManager::HarvestFruit(int uid) {
    Record(JournalCommand("HarvestFruit").Add("uid", uid));
}

void ValidationManager::AskForTreeRevive(int uid) {
    Record(JournalCommand("AskForTreeRevive").Add("uid", uid));
}

void ValidationManager::AcceptTreeRevive(int uid) {
    Record(JournalCommand("AcceptTreeRevive").Add("uid", uid));
}

void ValidationManager::RemoveTree(int uid) {
    Record(JournalCommand("RemoveTree").Add("uid", uid));
}

// The whole order is written into the entry during this call, so changing the node afterwards does
// not alter what is sent. It must not be null.
void ValidationManager::CreateRestaurantOrder(const OrderItemNode* order) {
    Record(JournalCommand("CreateRestaurantOrder").Add("order", order));
}

void ValidationManager::DiscardRestaurantOrder(int uid) {
    Record(JournalCommand("DiscardRestaurantOrder").Add("uid", uid));
}

void ValidationManager::SkipRestaurantOrderDiscard(int uid) {
    Record(JournalCommand("SkipRestaurantOrderDiscard").Add("uid", uid));
}

void ValidationManager::RemoveRestaurantOrder(int uid) {
    Record(JournalCommand("RemoveRestaurantOrder").Add("uid", uid));
}

// Quest and bonus rewards stay under separate keys, and both are required: an order without a
// bonus passes an empty LootsNode rather than null.
void ValidationManager::CompleteRestaurantOrder(int uid, const LootsNode* questRewards, const LootsNode* bonusRewards) {
    Record(JournalCommand("CompleteRestaurantOrder")
               .Add("uid", uid)
               .Add("questRewards", questRewards)
               .Add("bonusRewards", bonusRewards));
}

void ValidationManager::CreateFirstFoodTruckOrder(const OrderItemNode* order) {
    Record(JournalCommand("CreateFirstFoodTruckOrder").Add("order", order));
}

// Unlike the first order, a later one also names the order it follows, through oldOrderId.
void ValidationManager::CreateSubsequentFoodTruckOrder(const OrderItemNode* order, int oldOrderId) {
    Record(JournalCommand("CreateSubsequentFoodTruckOrder").Add("order", order).Add("oldOrderId", oldOrderId));
}

void ValidationManager::SkipFoodTruckCooldown(int orderId) {
    Record(JournalCommand("SkipFoodTruckCooldown").Add("orderId", orderId));
}

void ValidationManager::StartFoodTruckOrder(int orderId) {
    Record(JournalCommand("StartFoodTruckOrder").Add("orderId", orderId));
}

// One call covers one line of the order, so an order with three lines takes three entries, with a
// different index in each.
void ValidationManager::CompleteFoodTruckOrderIngredient(int orderId, int index, const LootsNode* questRewards) {
    Record(JournalCommand("CompleteFoodTruckOrderIngredient")
               .Add("orderId", orderId)
               .Add("index", index)
               .Add("questRewards", questRewards));
}

// Here orderId is the finished order and the record is the next one. Both steps share a single
// entry, so they cannot end up in different batches, as two separate commands could.
void ValidationManager::CompleteAndCreateFoodTruckOrder(int orderId, const OrderItemNode* order,
                                                        const LootsNode* questRewards) {
    Record(JournalCommand("CompleteAndCreateFoodTruckOrder")
               .Add("orderId", orderId)
               .Add("order", order)
               .Add("questRewards", questRewards));
}

void ValidationManager::AskForFoodTruckOrderIngredientHelp(int orderId, int index) {
    Record(JournalCommand("AskForFoodTruckOrderIngredientHelp").Add("orderId", orderId).Add("index", index));
}

void ValidationManager::AcceptFoodTruckOrderIngredientHelp(int orderId, int index) {
    Record(JournalCommand("AcceptFoodTruckOrderIngredientHelp").Add("orderId", orderId).Add("index", index));
}

// Without parameters, the entry consists of "method" and the "time" that the batch adds when it is
// enqueued.
void ValidationManager::UpgradeFoodTruck() {
    Record(JournalCommand("UpgradeFoodTruck"));
}
