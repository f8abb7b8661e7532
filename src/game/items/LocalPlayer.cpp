/*
 * Adds, finds, counts and removes what a player owns, and moves items to and from the stash. The
 * items live in ownedItems, where a stackable kind grows by its count and other kinds by separate
 * items. A change is made there first and announced afterwards: adding calls the item's hook and
 * then fires the event, removing fires the event and then calls the hook. Most getters for special
 * items go through FindOrAddItem, so asking for one can create it and announce it. The stash is
 * itself such an owned item.
 */
#include "game/items/LocalPlayer.h"

#include "game/actors/GameActorItem.h"

#include <algorithm>

#include "game/events/chefchallenge/ChefChallengeItem.h"
#include "game/foundation/shell/ZarvoConstants.h"
#include "game/foundation/time/IDateTimeProvider.h"
#include "game/foundation/utils/MathUtils.h"
#include "game/gamedata/descriptions/DescriptionDatabase.h"
#include "game/items/OwnedItems.h"
#include "game/items/Stackable.h"
#include "game/items/kinds/StashItem.h"
#include "game/items/levels/PlayerPropertiesItem.h"
#include "game/items/references/InitialItemsDescription.h"
#include "game/production/functional/FunctionalBuildingDescription.h"
#include "game/production/products/ProductItem.h"
#include "game/quests/model/QuestItem.h"
#include "game/social/gifts/GiftHistory.h"
#include "game/social/relationships/RelationshipItem.h"
#include "game/social/relationships/RelationshipItemDescription.h"

using Item::BaseItem;
using Utils::MathUtils::SafeAddIntValue;

namespace {

bool IsCurrency(int descriptionId) {
    return descriptionId == ZarvoConstants::COIN_RESOURCE_ID || descriptionId == ZarvoConstants::EXP_RESOURCE_ID ||
           descriptionId == ZarvoConstants::PROMO_CASH_RESOURCE_ID ||
           descriptionId == ZarvoConstants::PAID_CASH_RESOURCE_ID;
}

// The caller must have checked that the item has a count, as GetStackable is used here without a
// test.
void AddToStack(BaseItem& stack, int count) {
    stack.GetStackable()->SetCount(SafeAddIntValue(stack.GetItemCount(), count));
}

// A limit of 0 or less means none: 7 capped at 5 gives 5, and 7 capped at 0 stays 7.
int Capped(int count, int maxCount) {
    return maxCount > 0 ? std::min(count, maxCount) : count;
}

}  // namespace

LocalPlayer::LocalPlayer(IDateTimeProvider* dateTimeProvider)
    : giftHistory(Make<GiftHistory>()),
      ownedItems(std::make_unique<OwnedItems>()),
      dateTimeProvider(dateTimeProvider) {}

LocalPlayer::~LocalPlayer() = default;

// The starting items are added to whatever is already owned, which is not cleared. They go through
// AddItem, so their hooks and events run and a starting stack merges with one already held.
// Messages and gift history do start anew.
void LocalPlayer::ResetDefault() {
    if (const auto* initialItems = DescriptionDatabase::FindDescription<InitialItemsDescription>()) {
        for (BaseItem* item : initialItems->CreateItems()) {
            AddItem(item);
        }
    }
    messages.clear();
    giftHistory = Make<GiftHistory>();
}

// Returns the item that now holds the addition, which need not be the one passed in: adding a
// stack of 5 to a held stack of 10 returns the held one, now asked to count 15. Callers should go
// on with the result. Null, or an item already owned, comes back unchanged and unannounced.
BaseItem* LocalPlayer::AddItem(BaseItem* item) {
    if (!item || OwnsItem(item)) {
        return item;
    }
    BaseItem* held = item->GetStackable() ? FindItem(item->description->id) : nullptr;
    if (held && held->GetStackable()) {
        AddToStack(*held, item->GetItemCount());
    } else {
        held = item;
        ownedItems->Add(*item);
    }
    held->OnAddedToPlayer(*this);
    ItemAddedEvent.Fire(held, 1);
    return held;
}

// Three chairs become three items, while 3 of a stackable kind raise one stack by 3. The hook runs
// for each item taken, but the event fires once for the whole call, with the last item and the
// full count.
std::vector<BaseItem*> LocalPlayer::AddItems(ItemDescription* description, int count) {
    if (!description || count <= 0) {
        return {};
    }
    std::vector<BaseItem*> added;
    const auto take = [&](BaseItem& item) {
        ownedItems->Add(item);
        added.push_back(&item);
        item.OnAddedToPlayer(*this);
    };
    if (!description->IsStackable()) {
        for (int i = 0; i < count; ++i) {
            take(*description->CreateItem());
        }
    } else if (BaseItem* stack = FindItem(description); stack && stack->GetStackable()) {
        AddToStack(*stack, count);
        take(*stack);
    } else {
        const Ptr<BaseItem> newStack = description->CreateItem();
        // The count is set and not added, because a new stack already counts 1.
        newStack->GetStackable()->SetCount(count);
        take(*newStack);
    }
    ItemAddedEvent.Fire(added.back(), count);
    return added;
}

// An item without a count leaves whole, whatever count was passed.
bool LocalPlayer::RemoveItem(BaseItem* item, int count) {
    if (!OwnsItem(item)) {
        return false;
    }
    Item::Stackable* stack = item->GetStackable();
    if (!stack) {
        ownedItems->Remove(*item);
        ItemRemovedEvent.Fire(item, 1);
        item->OnRemovedFromPlayer(*this);
        return true;
    }
    // A request for more than the stack holds is refused outright, with nothing taken: 5 from a
    // stack of 3 leaves 3.
    if (count < 0 || stack->Count() < count) {
        return false;
    }
    stack->SetCount(stack->Count() - count);
    // A permanent stack stays owned at 0, so it can still be found. Its removal hook below runs
    // all the same, because that depends on the count alone.
    if (stack->Count() == 0 && !stack->stackableDescription->permanent) {
        ownedItems->Remove(*item);
    }
    ItemRemovedEvent.Fire(item, count);
    if (stack->Count() == 0) {
        item->OnRemovedFromPlayer(*this);
    }
    return true;
}

// Touches only the first item with this id. If there is none, the null is caught by OwnsItem and
// the result is false.
bool LocalPlayer::RemoveItem(int descriptionId, int count) {
    return RemoveItem(FindItem(descriptionId), count);
}

bool LocalPlayer::RemoveStackableItem(int descriptionId, int count) {
    BaseItem* item = FindItem(descriptionId);
    return item && item->GetStackable() && RemoveItem(item, count);
}

// Takes matching items out whole, permanent stacks included, without changing their counts. The
// loop runs over a copied list, so a listener may add or remove items meanwhile.
std::vector<BaseItem*> LocalPlayer::RemoveItems(const ItemTest& test) {
    std::vector<BaseItem*> removed;
    for (BaseItem* item : FindAllItems(test)) {
        // A listener may have taken it already.
        if (ownedItems->Remove(*item)) {
            removed.push_back(item);
            ItemRemovedEvent.Fire(item, item->GetItemCount());
            item->OnRemovedFromPlayer(*this);
        }
    }
    return removed;
}

std::vector<BaseItem*> LocalPlayer::GetOwnedItems() const {
    return {ownedItems->begin(), ownedItems->end()};
}

BaseItem* LocalPlayer::FindItem(int descriptionId) const {
    const std::vector<BaseItem*>& items = ownedItems->WithId(descriptionId);
    return items.empty() ? nullptr : items.front();
}

BaseItem* LocalPlayer::FindItem(const ItemDescription* description) const {
    return description ? FindItem(description->id) : nullptr;
}

// An empty test accepts everything, here and in the other methods that take one.
BaseItem* LocalPlayer::FindItem(const ItemTest& test) const {
    for (BaseItem* item : *ownedItems) {
        if (!test || test(*item)) {
            return item;
        }
    }
    return nullptr;
}

// Returns a copy, so the caller may change what the player owns while going through it.
std::vector<BaseItem*> LocalPlayer::FindAllItems(int descriptionId) const {
    return ownedItems->WithId(descriptionId);
}

std::vector<BaseItem*> LocalPlayer::FindAllItems(const ItemTest& test) const {
    std::vector<BaseItem*> found = GetOwnedItems();
    if (test) {
        std::erase_if(found, [&](BaseItem* item) { return !test(*item); });
    }
    return found;
}

// Creating goes through AddItem, so a first request announces the item as an ordinary addition
// would. Null means that the id has no item description.
BaseItem* LocalPlayer::FindOrAddItem(int descriptionId) {
    if (BaseItem* owned = FindItem(descriptionId)) {
        return owned;
    }
    auto* description = DescriptionDatabase::FindDescription<ItemDescription>(descriptionId);
    if (!description) {
        return nullptr;
    }
    const Ptr<BaseItem> item = description->CreateItem();
    // A new stack counts 1, which for a currency would be a gift.
    if (IsCurrency(descriptionId) && item->GetStackable()) {
        item->GetStackable()->SetCount(0);
    }
    return AddItem(item);
}

BaseItem* LocalPlayer::FindOrAddItem(const ItemDescription* description) {
    return description ? FindOrAddItem(description->id) : nullptr;
}

// The first item decides how to count: without a stack each item counts as 1, otherwise the
// stacks' counts are summed.
int LocalPlayer::GetItemCount(int descriptionId, int maxCount) const {
    const std::vector<BaseItem*>& items = ownedItems->WithId(descriptionId);
    if (items.empty() || !items.front()->GetStackable()) {
        return Capped(static_cast<int>(items.size()), maxCount);
    }
    int count = 0;
    for (const BaseItem* stack : items) {
        count = SafeAddIntValue(count, stack->GetItemCount());
    }
    return Capped(count, maxCount);
}

int LocalPlayer::GetItemCount(const ItemTest& test, int maxCount) const {
    int count = 0;
    for (BaseItem* item : *ownedItems) {
        if (!test || test(*item)) {
            count = SafeAddIntValue(count, item->GetItemCount());
        }
        // Stops as soon as the limit is reached, which spares testing the remaining items.
        if (maxCount > 0 && count >= maxCount) {
            return maxCount;
        }
    }
    return count;
}

// Passing the wanted count as the limit does not change the answer: with 7 owned and 5 wanted, the
// capped count is 5 and still suffices. A count of 0 or less lifts the limit.
bool LocalPlayer::OwnsItem(int descriptionId, int count) const {
    return GetItemCount(descriptionId, count) >= count;
}

// A null description stands for something never owned, so only a demand for 0 or less is met.
bool LocalPlayer::OwnsItem(const ItemDescription* description, int count) const {
    return description ? OwnsItem(description->id, count) : count <= 0;
}

bool LocalPlayer::OwnsItem(BaseItem* item) const {
    return item && ownedItems->Contains(item);
}

// With a maximum of 100 and 95 owned, 5 more fit and 6 do not. Kinds without a stack, and stacks
// whose maximum is 0 or less, have no limit. Subtracting from the maximum avoids a sum of count
// and holdings that could overflow.
bool LocalPlayer::CanAddItems(const ItemDescription* description, int count) const {
    const auto* stack = description ? description->GetItemComponentDescription<StackableDescription>() : nullptr;
    return !stack || stack->maxCount <= 0 || count <= stack->maxCount - GetItemCount(description->id);
}

bool LocalPlayer::IsItemAtMaxCount(const ItemDescription* description) const {
    const BaseItem* item = FindItem(description);
    return item && item->GetStackable() && item->GetStackable()->IsAtMaxCount();
}

BaseItem* LocalPlayer::GetCoinsItem() {
    return FindOrAddItem(ZarvoConstants::COIN_RESOURCE_ID);
}

BaseItem* LocalPlayer::GetExpItem() {
    return FindOrAddItem(ZarvoConstants::EXP_RESOURCE_ID);
}

BaseItem* LocalPlayer::GetPromoCashItem() {
    return FindOrAddItem(ZarvoConstants::PROMO_CASH_RESOURCE_ID);
}

BaseItem* LocalPlayer::GetPaidCashItem() {
    return FindOrAddItem(ZarvoConstants::PAID_CASH_RESOURCE_ID);
}

// Null when the description is missing or makes an item of another class; the same goes for the
// typed getters below that use a fixed id.
PlayerPropertiesItem* LocalPlayer::GetPropertiesItem() {
    return As<PlayerPropertiesItem>(FindOrAddItem(ZarvoConstants::PLAYER_PROPERTIES_ID));
}

Item::StashItem* LocalPlayer::GetStashItem() {
    return As<Item::StashItem>(FindOrAddItem(ZarvoConstants::STASH_ITEM_ID));
}

QuestItem* LocalPlayer::GetQuestItem() {
    return As<QuestItem>(FindOrAddItem(ZarvoConstants::QUEST_ITEM_ID));
}

ChefChallengeItem* LocalPlayer::GetChefChallengeItem() {
    return As<ChefChallengeItem>(FindOrAddItem(ZarvoConstants::CHEF_CHALLENGE_ID));
}

// Finds its description by class and not by a fixed id, so it is null while the game data has
// none.
RelationshipItem* LocalPlayer::GetRelationshipItem() {
    const auto* description = DescriptionDatabase::FindDescription<RelationshipItemDescription>();
    return description ? As<RelationshipItem>(FindOrAddItem(description)) : nullptr;
}

// Remembers each product once in productItemCache. GetProductItems answers from that cache and
// does not search the owned items, so a product that was never put there is not listed.
ProductItem* LocalPlayer::GetProductItem(int productId) {
    auto* product = As<ProductItem>(FindOrAddItem(productId));
    if (product && std::ranges::find(productItemCache, product, &Ptr<ProductItem>::Get) == productItemCache.end()) {
        productItemCache.push_back(product);
    }
    return product;
}

std::vector<ProductItem*> LocalPlayer::GetProductItems() const {
    return {productItemCache.begin(), productItemCache.end()};
}

// Searches until an item is found and then keeps it. Unlike the getters above it never creates
// one.
Item::GameActorItem* LocalPlayer::GetGameActorItem() {
    if (!gameActorItem) {
        gameActorItem = FindItemWithType<Item::GameActorItem>();
    }
    return gameActorItem;
}

Ptr<PlayerPropertiesItem> LocalPlayer::Properties() {
    return GetPropertiesItem();
}

Ptr<Item::StashItem> LocalPlayer::Stash() {
    return GetStashItem();
}

// Puts new items straight into the stash without the player owning them first, so no added event
// fires from here. The stash must exist, as its pointer is used unchecked.
void LocalPlayer::StashNewItem(const ItemDescription* description, int count) {
    if (description) {
        Stash()->AddItem(description->id, count);
    }
}

void LocalPlayer::StashNewItem(BaseItem* item) {
    if (item) {
        Stash()->AddItem(*item);
    }
}

bool LocalPlayer::StashItem(BaseItem* item) {
    // The stash is checked before the removal; otherwise an item could leave the player with
    // nowhere to go.
    if (!GetStashItem() || !RemoveItem(item, 1)) {
        return false;
    }
    StashNewItem(item);
    return true;
}

// Only an item that the stash really gave up is added, so a failed call changes nothing. AddItem
// may merge it into a stack already held, after which the passed item is not the owned one.
bool LocalPlayer::UnstashItem(BaseItem* item) {
    if (!item || !Stash()->RemoveItem(*item)) {
        return false;
    }
    AddItem(item);
    return true;
}

bool LocalPlayer::IsItemInStash(int itemId) {
    return Stash()->HasItem(itemId);
}

int LocalPlayer::GetItemCountInStash(int itemId) {
    return Stash()->GetItemCount(itemId);
}

int LocalPlayer::GetItemCountInStash(const ItemDescriptionTest& test) {
    return Stash()->GetItemCount(test);
}

BaseItem* LocalPlayer::PeekStashed(const ItemDescription* description) {
    return description ? Stash()->PeekStatefulItem(description->id) : nullptr;
}

std::vector<BaseItem*> LocalPlayer::PeekAllStashed() {
    return Stash()->PeekStatefulItems();
}

// Walks up the chain of levels from the one given and returns the lowest found: with levels 2 and
// 3 stashed, starting at 1 gives level 2. Levels without an item description are passed over.
ItemDescription* LocalPlayer::FindFunctionalItemLevelInStash(FunctionalBuildingDescription* firstLevel) {
    for (const FunctionalBuildingDescription* level = firstLevel; level; level = level->GetNextLevelDescription()) {
        if (level->itemDescription && IsItemInStash(level->itemDescription->id)) {
            return level->itemDescription;
        }
    }
    return nullptr;
}

// Sums the same chain: two of level 1 and one of level 3 make 3. Levels below the starting one are
// not counted, so pass the first.
int LocalPlayer::GetFunctionalItemAllLevelsCountInStash(FunctionalBuildingDescription* firstLevel) {
    int count = 0;
    for (const FunctionalBuildingDescription* level = firstLevel; level; level = level->GetNextLevelDescription()) {
        if (level->itemDescription) {
            count += GetItemCountInStash(level->itemDescription->id);
        }
    }
    return count;
}
