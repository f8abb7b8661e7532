#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/base/DateTime.h"
#include "engine/base/Event.h"
#include "engine/base/OrderedMap.h"
#include "engine/base/Text.h"
#include "game/items/BaseItem.h"

class AnalyticsEvent;
class ChefChallengeItem;
class FriendNode;
class FunctionalBuildingDescription;
class GiftHistory;
class GuildEventDataNode;
class GuildMessageNode;
class IDateTimeProvider;
class LevelDescription;
class LootContext;
class LootReward;
class Loots;
class MessageNode;
class OwnedItems;
class PlayerPropertiesItem;
class ProductItem;
class QuestItem;
class RelationshipItem;

namespace Item {
class BuildingItem;
class GameActorItem;
class StashItem;
}  // namespace Item

using ItemTest = std::function<bool(Item::BaseItem&)>;
using ItemDescriptionTest = std::function<bool(ItemDescription&)>;
using LootRewards = std::vector<Ptr<LootReward>>;

/// The whole state of one player: the one on this device, or one whose world is being visited.
///  - Every change takes effect at once, and listeners are told after it.
///  - A refusal gives false or null and changes nothing.
///  - Whoever causes a change journals it, except where an operation says that it does so itself.
///  - Items are walked in the order they were gained. A look-up by description id does not walk them.
class LocalPlayer : public Managed, public Savable, public JsonSavable {
public:
    explicit LocalPlayer(IDateTimeProvider* dateTimeProvider = nullptr);
    ~LocalPlayer() override;

    /// Gives the player what the game data lists for a new one.
    void ResetDefault();

    /// True for the player of this device.
    bool IsLocal() const { return isLocal; }
    void SetIsLocal(bool value) { isLocal = value; }
    IDateTimeProvider* DateTimeProvider() const { return dateTimeProvider; }

    // Gaining and losing items.

    /// Returns the item that is held: an owned stack absorbs the new one. ItemAddedEvent always reports 1.
    Item::BaseItem* AddItem(Item::BaseItem* item);
    std::vector<Item::BaseItem*> AddItems(ItemDescription* description, int count);
    /// An item without a count goes whole. A permanent stack stays owned at 0, but is told that it was removed.
    bool RemoveItem(Item::BaseItem* item, int count = 1);
    bool RemoveItem(int descriptionId, int count);
    bool RemoveStackableItem(int descriptionId, int count);
    /// Permanent stacks go too.
    std::vector<Item::BaseItem*> RemoveItems(const ItemTest& test);
    template <class T>
    bool RemoveAllItemsWithType() {
        return !RemoveItems(IsOfType<T>).empty();
    }

    // Looking items up. An empty test matches every item, and a class matches its subclasses.

    std::vector<Item::BaseItem*> GetOwnedItems() const;
    Item::BaseItem* FindItem(int descriptionId) const;
    Item::BaseItem* FindItem(const ItemDescription* description) const;
    Item::BaseItem* FindItem(const ItemTest& test) const;
    std::vector<Item::BaseItem*> FindAllItems(int descriptionId) const;
    std::vector<Item::BaseItem*> FindAllItems(const ItemTest& test) const;
    /// Null when the id names no item description.
    Item::BaseItem* FindOrAddItem(int descriptionId);
    Item::BaseItem* FindOrAddItem(const ItemDescription* description);

    template <class T>
    T* FindItemWithType() const {
        return As<T>(FindItem(IsOfType<T>));
    }
    template <class T>
    std::vector<T*> FindAllItemsWithType() const {
        return AllAs<T>(GetOwnedItems());
    }
    template <class T>
    Item::BaseItem* FindItemWithDescriptionType() const {
        return FindItem(HasDescriptionType<T>);
    }
    template <class T>
    std::vector<Item::BaseItem*> FindAllItemsWithDescriptionType() const {
        return FindAllItems(HasDescriptionType<T>);
    }
    template <class T>
    int CountItemsWithDescriptionType() const {
        return GetItemCount(HasDescriptionType<T>);
    }
    template <class T>
    bool OwnsItemWithDescriptionType() const {
        return FindItemWithDescriptionType<T>() != nullptr;
    }
    template <class T>
    T* FindItemComponent(const ItemTest& test = {}) const {
        Item::BaseItem* holder =
            FindItem([&](Item::BaseItem& item) { return item.FindComponent<T>() && (!test || test(item)); });
        return holder ? holder->FindComponent<T>() : nullptr;
    }
    template <class T>
    std::vector<T*> FindItemComponents(const ItemTest& test = {}) const {
        std::vector<T*> found;
        for (Item::BaseItem* item : FindAllItems(test)) {
            if (T* component = item->FindComponent<T>()) {
                found.push_back(component);
            }
        }
        return found;
    }

    /// The summed counts, capped at `maxCount` when that is positive.
    int GetItemCount(int descriptionId, int maxCount = 0) const;
    int GetItemCount(const ItemTest& test, int maxCount = 0) const;
    bool OwnsItem(int descriptionId, int count = 1) const;
    bool OwnsItem(const ItemDescription* description, int count = 1) const;
    bool OwnsItem(Item::BaseItem* item) const;
    bool CanAddItems(const ItemDescription* description, int count) const;
    bool IsItemAtMaxCount(const ItemDescription* description) const;

    // The items that every player has. They are added when missing, and null when the game data lacks them.

    Item::BaseItem* GetCoinsItem();
    Item::BaseItem* GetExpItem();
    Item::BaseItem* GetPromoCashItem();
    Item::BaseItem* GetPaidCashItem();
    PlayerPropertiesItem* GetPropertiesItem();
    Item::StashItem* GetStashItem();
    QuestItem* GetQuestItem();
    ChefChallengeItem* GetChefChallengeItem();
    RelationshipItem* GetRelationshipItem();
    ProductItem* GetProductItem(int productId);
    /// Those that have been asked for so far.
    std::vector<ProductItem*> GetProductItems() const;
    /// The player's first avatar, which is never added here.
    Item::GameActorItem* GetGameActorItem();

    // Buying and selling.

    bool CanAffordItem(const ItemDescription* description);
    bool TryDeductItemCost(const ItemDescription* description, int count, AnalyticsEvent* eventSource);
    bool PurchaseItem(Item::BaseItem* item, AnalyticsEvent* eventSource);
    Item::BaseItem* PurchaseItem(ItemDescription* description, AnalyticsEvent* eventSource);
    /// Empty when nothing was bought.
    std::vector<Item::BaseItem*> PurchaseItems(ItemDescription* description, int count, AnalyticsEvent* eventSource);
    bool RefundItem(Item::BaseItem* item);
    /// Journals the sale.
    void SellItem(Item::BaseItem* item);

    // Currencies and experience. They stay between 0 and their item's largest count, and include what is pending.

    int Coins();
    int PromoCash();
    int PaidCash();
    /// Both kinds together.
    int Cash();
    /// Within the current level.
    int Exp();
    void SetCoins(int value);
    void SetPromoCash(int value);
    void SetPaidCash(int value);
    void SetExp(int value);
    void AddCoins(int amount);
    void AddPromoCash(int amount);
    void AddPaidCash(int amount);
    void AddExp(int amount);
    bool CanAffordCoins(int amount);
    bool CanAffordCash(int amount);
    /// Spends promotional cash first.
    bool TryDeductCash(int amount);
    bool TryDeductCash(int amount, int& promoCashSpent, int& paidCashSpent);

    // Pending rewards are credited already; the HUD holds them back until their icons have set off.

    void AddPendingLootRewards(const LootRewards& rewards, LootContext* context = nullptr);
    /// Ends a reward's pending. It credits nothing.
    void ApplyLootReward(LootReward* reward);
    LootRewards GetPendingLootRewards() const { return lootRewards; }
    /// Of exactly this class.
    int GetTotalValueFromPendingLootRewards(const std::type_info& rewardClass) const;
    template <class T>
    int GetTotalValueFromPendingLootRewards() const {
        return SumPendingCounts([](LootReward& reward) { return As<T>(&reward) != nullptr; });
    }
    template <class T>
    int GetTotalSocialExpValueFromPendingLootRewards(const std::string& friendUserId) const {
        return SumPendingCounts([&](LootReward& reward) {
            const T* social = As<T>(&reward);
            return social && social->socialExpLootContext && social->socialExpLootContext->userId == friendUserId;
        });
    }
    int GetItemCountFromPendingLootRewards(const ItemDescriptionTest& test) const;
    int GetItemCountFromPendingLootRewards(int itemId) const;

    // The stash.

    void StashNewItem(const ItemDescription* description, int count);
    void StashNewItem(Item::BaseItem* item);
    bool StashItem(Item::BaseItem* item);
    bool UnstashItem(Item::BaseItem* item);
    bool IsItemInStash(int itemId);
    int GetItemCountInStash(int itemId);
    int GetItemCountInStash(const ItemDescriptionTest& test);
    /// The buildings that are stashed with their state stay there. The tests take an Item::BuildingItem&.
    template <class Building = Item::BuildingItem>
    Building* PeekStashStatefulItem(const ItemDescription* buildingDescription) {
        return As<Building>(PeekStashed(buildingDescription));
    }
    template <class Building = Item::BuildingItem, class Test>
    std::vector<Building*> PeekStashStatefulItems(Test test) {
        std::vector<Building*> found = AllAs<Building>(PeekAllStashed());
        std::erase_if(found, [&](Building* building) { return !test(*building); });
        return found;
    }
    template <class Building = Item::BuildingItem, class Test>
    int GetStatefulItemCountInStash(Test test) {
        return static_cast<int>(PeekStashStatefulItems<Building>(test).size());
    }
    /// The lowest level, from this one up, of which the stash holds any.
    ItemDescription* FindFunctionalItemLevelInStash(FunctionalBuildingDescription* firstLevel);
    int GetFunctionalItemAllLevelsCountInStash(FunctionalBuildingDescription* firstLevel);

    // The level.

    /// Empty when the player's record names an unknown level.
    Ptr<LevelDescription> Level();
    /// 0 without a level.
    int LevelNumber();
    void SetLevel(LevelDescription* level);
    LevelDescription* GetNextLevel();
    bool CanLevelUp();
    /// Journals the level-up and grants these loots as pending, or else a new roll of the next level's.
    bool TryLevelUp(Loots* loots = nullptr);

    // Properties. Times are milliseconds since the epoch.

    float TimeOffset();
    void SetTimeOffset(float seconds);
    bool SpentPaidCash();
    void SetSpentPaidCash(bool value);
    bool UseAvatarPortrait();
    /// Journals a change.
    void SetUseAvatarPortrait(bool value);
    bool DisableGuildInvites();
    void SetDisableGuildInvites(bool value);
    int OrdersComplete();
    void SetOrdersComplete(int count);
    std::int64_t LastReadChatMessageTime();
    /// Both journal a change.
    void SetLastReadChatMessageTime(std::int64_t time);
    void SetLastReadChatMessageTime(DateTime time);
    std::int64_t LastReadGuildMessageTime();
    void SetLastReadGuildMessageTime(std::int64_t time);
    const std::optional<std::vector<std::string>>& Migrations();

    // The "new" badges of shop items. Changes are journalled.

    /// Whether each badge has been viewed, by item id.
    OrderedMap<int, bool>& BadgedItemStates();
    void UpdateBadgedItems(const std::vector<int>& idsToAdd, const std::vector<int>& idsToRemove);
    void SetBadgedItemsViewed(const std::vector<int>& ids);
    bool IsBadgedItem(int itemId);
    bool IsBadgedItemUnviewed(int itemId);
    std::vector<int> GetUnviewedBadgedItems();

    // Messages.

    const std::vector<Ptr<MessageNode>>& Messages() const { return messages; }
    void AddMessage(MessageNode* message);
    void RemoveMessage(MessageNode* message, DateTime now);
    template <class T>
    void RemoveMessages(const std::vector<T>& unwanted, DateTime now) {
        RemoveMessageList({unwanted.begin(), unwanted.end()}, now);
    }
    template <class T>
    void RemoveMessages(DateTime now) {
        RemoveMessages(GetMessages<T>(), now);
    }
    template <class T>
    std::vector<T*> GetMessages() const {
        return AllAs<T>(messages);
    }
    template <class T>
    T* FindMessage() const {
        const std::vector<T*> found = GetMessages<T>();
        return found.empty() ? nullptr : found.front();
    }
    /// Ignored when a message was removed here after the request started, since the server may still list that one.
    void SetMessagesFromServerRequest(const std::vector<Ptr<MessageNode>>& serverMessages, DateTime requestStartTime);
    /// Marks the guild messages up to this one as read, drops the read ones that have expired, and journals that.
    void UpdateGuildMessages(const GuildMessageNode* lastReadMessage, DateTime now);

    // Identity.

    const std::string& ParseObjectId() const { return userId; }
    OptionalText GetFirstName();
    OptionalText GetLastName();
    std::string GetFullName();
    bool IsNpc() const;
    /// The player as others see him.
    Ptr<FriendNode> GetFriendNode();
    bool HasBuiltTheFoodClub() const;

    // Saving. Only the binary form keeps pending rewards. A read that throws has added nothing.

    void WriteSaveData(BinaryWriter& writer) override;
    void ReadSaveData(BinaryReader& reader) override;
    Ptr<Utils::JsonNode> WriteSaveData() override;
    void ReadSaveData(const Utils::JsonNode& record) override;

    std::string userId;
    OptionalText gameCenterId;
    OptionalText gameCenterName;
    OptionalText appleSignInId;
    OptionalText facebookId;
    OptionalText googleId;
    OptionalText googleName;
    OptionalText friendCode;
    /// The reference that the player quotes to customer service. It opens nothing.
    OptionalText secret;
    OptionalText gameVersion;
    /// In milliseconds since the epoch.
    std::int64_t createdAt = 0;
    Ptr<GuildEventDataNode> guildEventData;
    Ptr<GiftHistory> giftHistory;

    Event<> CoinsUpdated;
    Event<> CashUpdated;
    Event<> ExpUpdated;
    Event<> LevelUpdated;
    Event<Item::BaseItem*, int> ItemAddedEvent;
    Event<Item::BaseItem*, int> ItemRemovedEvent;
    Event<> MessagesUpdatedEvent;
    Event<> BadgedItemUpdatedEvent;
    Event<LootReward*> LootRewardAppliedEvent;
    Event<> lastReadChatMessageTimeUpdatedEvent;
    Event<> lastReadGuildMessageTimeUpdatedEvent;
    Event<> ordersCompleteUpdatedEvent;

private:
    template <class T>
    static bool IsOfType(Item::BaseItem& item) {
        return As<T>(&item) != nullptr;
    }
    template <class T>
    static bool HasDescriptionType(Item::BaseItem& item) {
        return As<T>(item.description) != nullptr;
    }
    template <class T, class Element>
    static std::vector<T*> AllAs(const std::vector<Element>& all) {
        std::vector<T*> found;
        for (const Element& element : all) {
            if (T* typed = As<T>(element)) {
                found.push_back(typed);
            }
        }
        return found;
    }

    /// Empty, so that following it throws, when the game data lacks the item.
    Ptr<PlayerPropertiesItem> Properties();
    Ptr<Item::StashItem> Stash();
    Item::BaseItem* PeekStashed(const ItemDescription* description);
    std::vector<Item::BaseItem*> PeekAllStashed();
    int CurrencyCount(int itemId);
    void SetCurrencyCount(int itemId, int value, const Event<>& updated);
    int SumPendingCounts(const std::function<bool(LootReward&)>& test) const;
    void RemoveMessageList(const std::vector<MessageNode*>& unwanted, DateTime now);
    void AdoptSavedItems(const std::vector<Ptr<Item::BaseItem>>& items);

    std::unique_ptr<OwnedItems> ownedItems;
    LootRewards lootRewards;
    std::vector<Ptr<MessageNode>> messages;
    DateTime localMessagesUpdateTime;
    std::vector<Ptr<ProductItem>> productItemCache;
    Ptr<Item::GameActorItem> gameActorItem;
    Ref<IDateTimeProvider> dateTimeProvider;
    bool isLocal = false;
};
