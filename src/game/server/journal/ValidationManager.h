#pragma once

#include "engine/base/DateTime.h"
#include "engine/base/Text.h"
#include "game/server/journal/BatchManager.h"
#include "game/server/journal/PlacedBuilding.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class BingoEventBoardNode;
class BingoEventOrderIngredientNode;
class ChefChallengeTaskNode;
class CommunityEventItemNode;
class CommunityEventOrderIngredientNode;
class GameActorItemNode;
class GuildGiftHelpMessagesNode;
class IapIndicatorItemNode;
class JournalCommand;
class LootRewardNode;
class LootsNode;
class MarketNpcItemNode;
class NewsStatesItemNode;
class OrderItemNode;
class RoomWallpaperNode;
class ServerErrorNode;
class ServerRequest;
class SocialProductHelperNode;
class TileGridNode;
class UidsNode;
namespace Item {
class BaseItem;
}

/// The journal of the player's actions, which is the save. What a caller may rely on:
///  - A command is recorded right after the local state has changed. Nothing is checked or refused here.
///  - Every record is written out at once, and must not be null unless it is marked as optional. An action that granted
///    nothing passes an empty LootsNode.
///  - After a rejected batch, commands are dropped until the game has reloaded.
class ValidationManager : public BatchManager {
public:
    /// Null while there is none.
    static ValidationManager* Instance();

    /// Sends what is open, then keeps all further commands in one batch until EndBatch, ForceSave or the next call of
    /// this. Neither a flush nor a pause sends that batch, so the server gets all of it or none.
    void StartAtomicBatch();
    /// Sends the journal now, even when it is empty.
    void ForceSave();
    /// Takes the server's answer to a batch. False when it was rejected.
    bool OnProcessBatch(ServerRequest& request, ServerErrorNode* error);

    static Ptr<UidsNode> GetUidsNodeFromItems(const std::vector<Ptr<Item::BaseItem>>& items);

    /// Everything recorded so far has been handed to the queue, and an atomic batch is about to open.
    Event<> AtomicBatchOpeningEvent;
    /// For a change of the player that no command carries, which the server can learn only from his whole record.
    Event<> UnjournalledChangeEvent;

    // Buildings.
    void PurchaseBuilding(const PlacedBuilding& building, int layoutId, const LootsNode* questRewards);
    void MoveItem(const PlacedBuilding& building, int layoutId);
    void UnstashBuildingItem(const PlacedBuilding& building, int layoutId);
    void RemoveFromLayout(int uid, int layoutId);
    void StashItem(const Item::BaseItem& item);
    void StashStatefulItem(const Item::BaseItem& building);
    void SellItem(int uid);
    void RemoveBuilding(int uid);
    void StartBuilding(int uid);
    /// Recorded as "CompleteBuilding".
    void UnpackBuilding(int uid, const LootsNode* questRewards);
    void SkipBuilding(int uid);
    void PurchaseExpansion(const Item::BaseItem& expansion, const std::vector<Ptr<Item::BaseItem>>& addedItems,
                           const LootsNode* questRewards);
    void SaveTileGrid(int uid, const std::vector<int>& tileIds, int layoutId);

    // Rooms.
    void AddRoom(int uid, int sizeX, int sizeY, int x, int y, int layoutId);
    void BuyRoom(int uid, int sizeX, int sizeY, int x, int y, int layoutId, const LootsNode* questRewards);
    /// The tile grid may be null.
    void MoveRoom(int uid, int sizeX, int sizeY, int x, int y, const std::vector<PlacedBuilding>& movedBuildings,
                  const TileGridNode* tileGrid, int layoutId);
    void StashRoom(int uid, const std::vector<int>& buildingUids, int layoutId);
    void SaveRoomTiles(int uid, const std::vector<int>& tileIds, int layoutId);
    void SaveRoomWallpaper(int uid, const RoomWallpaperNode* wallpaper, int layoutId);

    // Layouts.
    void SetActiveLayout(int layoutId);
    void SetLayoutName(int layoutId, const OptionalText& name);
    void UnlockLayout();
    void CloneLayout(int fromLayoutId, int toLayoutId);
    void StashAll(int layoutId);

    // The player's avatar.
    void CreateGameActor(const GameActorItemNode* actor);
    void EquipBodyPart(int actorUid, int partId, int outfit);
    void ChangeGender(int uid, const GameActorItemNode* actor);
    void ChangeName(int uid, const OptionalText& firstName, const OptionalText& lastName);
    void ChangeBodySize(int uid, int bodySize);
    void SetOutfit(int uid, int outfit);

    // Pets. The uid is the pet house's, and its layout is not sent.
    void BuyPet(const PlacedBuilding& petHouse, std::string_view name, const std::vector<int>& equippedItemIds,
                const LootsNode* questRewards);
    void StartPet(int uid);
    void CollectPet(int uid, const LootsNode* questRewards);
    void ClaimPetBond(int uid);
    void ChangePetName(int uid, std::string_view name);
    void EquipPetPart(int uid, int itemId);
    void UpgradePet(const PlacedBuilding& upgraded, int previousUid);

    // Food buildings and their products.
    void StartProduction(int productId, int uid, const LootsNode* questRewards);
    void CompleteProduction(int uid, const LootsNode* loot);
    void CollectProduction(int uid, const LootsNode* questRewards);
    void SkipProduction(int uid);
    void IncreaseCapacity(int uid, const LootsNode* questRewards);
    void LevelUpProduct(int productId, const LootsNode* questRewards);

    // Thoughts. `slotId` is the slot's index, `thoughtSlotId` the id of the item that holds the slots.
    void StartThought(int thoughtId, int slotId, int thoughtSlotId, const LootsNode* questRewards);
    void CollectThought(int slotId, const LootsNode* questRewards, int thoughtSlotId);
    void SkipThought(int slotId, int thoughtSlotId);
    void BuyThoughtSlot(int thoughtSlotId);

    // The supply shed.
    void OrderBox(int uid, int slotId, int itemId);
    void SkipBox(int uid, int slotId);
    void CollectBox(int uid, int slotId, const LootsNode* questRewards);
    void UpgradeSupplyShed(int uid);

    // Functional buildings.
    void StartFunctionalBuilding(int uid);
    void CollectFunctionalBuilding(int uid, const LootsNode* questRewards);
    void UpgradeFunctionalBuilding(const PlacedBuilding& upgraded, int layoutId, int previousUid);

    // Storages and stickers.
    void UpgradeStorage(int storageId);
    void IncreaseStorage(int storageId);
    void DeleteIngredient(int itemId);
    void DiscardSticker(int itemId, int count);

    // Fruit trees.
    void StartTree(int uid);
    void SkipTree(int uid);
    void HarvestFruit(int uid);
    void AskForTreeRevive(int uid);
    void AcceptTreeRevive(int uid);
    void RemoveTree(int uid);

    // Restaurant orders.
    void CreateRestaurantOrder(const OrderItemNode* order);
    void DiscardRestaurantOrder(int uid);
    void SkipRestaurantOrderDiscard(int uid);
    void RemoveRestaurantOrder(int uid);
    void CompleteRestaurantOrder(int uid, const LootsNode* questRewards, const LootsNode* bonusRewards);

    // The food truck. `orderId` is the order's description id, `index` one of its lines.
    void CreateFirstFoodTruckOrder(const OrderItemNode* order);
    void CreateSubsequentFoodTruckOrder(const OrderItemNode* order, int oldOrderId);
    void SkipFoodTruckCooldown(int orderId);
    void StartFoodTruckOrder(int orderId);
    void CompleteFoodTruckOrderIngredient(int orderId, int index, const LootsNode* questRewards);
    void CompleteAndCreateFoodTruckOrder(int orderId, const OrderItemNode* order, const LootsNode* questRewards);
    void AskForFoodTruckOrderIngredientHelp(int orderId, int index);
    void AcceptFoodTruckOrderIngredientHelp(int orderId, int index);
    void UpgradeFoodTruck();

    // The player and their items.
    void LevelUp(int levelId);
    void PurchaseItems(int itemId, int count, const std::vector<Ptr<Item::BaseItem>>& items,
                       const LootsNode* questRewards = nullptr);
    void PurchaseStackableItems(int itemId, int count, const LootsNode* questRewards = nullptr);
    void CreateRandomDrop(int dropId);
    void PickRandomDropReward(int dropId, int bucketId, int rewardId);
    void UpdateBadgeStates(const std::vector<int>& removeIds, const std::vector<int>& unviewIds,
                           const std::vector<int>& viewIds);
    void SetUseAvatarPortrait(bool value);
    void SetNickname(std::string_view nickname);

    // Script groups.
    void AddPersistedScript(int scriptId);
    void CollectScriptRewards(int scriptId);
    void RemoveScript(int scriptId);

    // Quests.
    void StartStoryQuest(int questId);
    void StartOpportunityQuest(int questId);
    void AddViewedQuest(int questId);
    void SetQuestTaskNudge(int questId, int taskId);
    void CompleteQuestTask(int questId, int taskId);
    void SkipConsumeIngredientQuestTask(int questId, int taskId);
    void SkipQuestTask(int questId, int taskId);
    void CompleteQuest(int questId);
    void ExpireStoryQuest(int questId);
    void ExpireOpportunityQuest(int questId);
    void DiscardOpportunityQuest(int questId);
    void InteractWithCharacter(const OptionalText& otherUserId, const OptionalText& npcId,
                               const LootsNode* questRewards);

    // Achievements.
    void ReportAchievementProgress(int achievementId, int progress);
    void CollectAchievementReward(int achievementId, const LootsNode* loot);

    // Friends.
    void SetFriendVisibility(std::string_view otherUserId, bool hidden);
    void AddRelationship(std::string_view otherUserId, const LootsNode* questRewards);
    void RemoveRelationship(std::string_view otherUserId);
    void LevelUpRelationship(const OptionalText& otherUserId, const OptionalText& npcId, const LootsNode* questRewards);

    // The social workstation.
    void IncreaseSocialWorkstationCapacity();
    void RefreshSocialProduct(const std::vector<Ptr<SocialProductHelperNode>>& helpers);
    void QueueSocialProduct(const OptionalText& otherUserId, const OptionalText& npcId, const LootsNode* loot);
    void SkipSocialProduct(int productId);
    void CompleteSocialProduct();
    void CollectSocialProduct(const OptionalText& otherUserId, const LootsNode* questRewards);
    void CollectSocialProductHelpExp();

    // Help rewards, gifts, campaigns and news.
    void ClaimHelpReward(const LootRewardNode* reward);
    void AcceptCustomerServiceMessage(std::int64_t csId);
    void ClaimPromoGift(int giftId);
    void StartInviteFriendsCampaign(const std::vector<std::string>& friends);
    void StopInviteFriendsCampaign();
    void InviteFriendsCampaignClaimRewards(std::string_view friendId);
    void ClaimFacebookIncentive();
    void UpdateNewsStates(const NewsStatesItemNode* item);

    // Chat.
    void UpdateLastReadChatMessageTime(std::int64_t readTime);
    void UseChatSticker(int stickerId);
    void OpenChatStickerBox(const LootsNode* loot);

    // The market.
    void CreateMarketNpcItem(const MarketNpcItemNode* newMarketItem);
    void RemoveMarketNpcItem();
    void BuyItemMarketNpc(int saleId, const LootsNode* questRewards);
    void CreateMarketWorldItem();
    void CreateBuyer(int ingredientId, int count, const GameActorItemNode* buyerActor);
    void SellToBuyer();
    void DismissBuyer();

    // The guild.
    void RequestGuildGift(int itemId);
    void ClaimGuildGift(const GuildGiftHelpMessagesNode* guildGiftsToClaim);
    void ResetGuildGiftAfterApply();
    void UpdateGuildMessages(std::int64_t readTime);
    void SetDisableGuildInvites(bool value);

    // Guild events.
    void StartGuildEvent(int eventId, const std::vector<int>& itemUids);
    void EndGuildEvent(int eventId);
    void CreateGuildEventOrder(const OrderItemNode* order);
    void CompleteGuildEventOrder(int uid, std::string_view guildId, const LootsNode* questRewards,
                                 const LootsNode* qualifyWeeklyChallengeQuestRewards = nullptr);
    void DiscardGuildEventOrder(int uid);
    void SkipGuildEventOrderDiscard(int uid);
    void RemoveGuildEventOrder(int uid);
    void RemoveExpiredExpressOrder(int uid);
    void LevelUpGuildEvent(int eventId, int mysteryBoxId, int lootId);
    void ClaimGuildEventSubLevelReward(int eventId, int mysteryBoxId, int lootId);
    void ClaimGuildEventRewards(int eventId, DateTime startTime);
    void RemoveGuildEventRewards(int eventId, DateTime startTime);

    // Bingo. A board is either predefined (its id is above 0), or generated and sent as a record, or null for no new
    // one.
    void StartBingoEvent(int eventId, int predefinedBoardId, const BingoEventBoardNode* board, int speedyBingoDuration,
                         const std::vector<int>& tripleBingoOrderIds);
    void CompleteBingoOrder(int eventId, int orderId, int predefinedBoardId, const BingoEventBoardNode* newBoard,
                            const std::vector<int>& newTripleBingoOrderIds, int newSpeedyBingoDuration);
    void CompleteBingoOrderWithCash(int eventId, int orderId, int predefinedBoardId,
                                    const BingoEventBoardNode* newBoard, const std::vector<int>& newTripleBingoOrderIds,
                                    int newSpeedyBingoDuration);
    void AutoCompleteTripleBingoWithCash(int eventId, const std::vector<int>& orderIds, int predefinedBoardId,
                                         const BingoEventBoardNode* newBoard,
                                         const std::vector<int>& newTripleBingoOrderIds, int newSpeedyBingoDuration);
    void DiscardBingoOrder(int eventId, int orderId, const BingoEventOrderIngredientNode* newOrderNode);
    void UseBingoEventBoost(int eventId, int boostId);
    void BuyAndUseBingoEventBoost(int eventId, int boostId);
    void LevelUpBingoEvent(int eventId, int lootId, const LootsNode* questRewards);
    void EndBingoEvent(int eventId);
    void ClaimBingoEventPendingPrize(int eventId, DateTime startTime);
    void RemoveBingoEventPendingPrize(int eventId, DateTime startTime);

    // The community event.
    void StartCommunityEvent(int eventId, const CommunityEventItemNode* eventItem);
    void ContributeCommunityEvent(int eventId, const CommunityEventOrderIngredientNode* order, DateTime startTime);
    void LevelUpCommunityEvent(int eventId);
    void ClaimCommunityEventGlobalRewards(int eventId, DateTime startTime);

    // The chef challenge.
    void StartChefChallenge();
    void EndChefChallenge();
    void CreateChefChallengeTask(const ChefChallengeTaskNode* task,
                                 const ChefChallengeTaskNode* taskToReplace = nullptr);
    void CompleteChefChallengeTask(int slotId, const LootsNode* questRewards,
                                   const LootsNode* qualifyWeeklyChallengeQuestRewards = nullptr);
    void CompleteChefChallengeTaskWithCash(int slotId, const LootsNode* questRewards,
                                           const LootsNode* qualifyWeeklyChallengeQuestRewards = nullptr);
    void SkipChefChallengeTaskCooldown(int slotId);
    void DiscardChefChallengeTask(int slotId);
    void LevelUpChefChallenge(int mysteryBoxId, int lootId, const LootsNode* questRewards);
    void ClaimChefChallengePendingPrize(DateTime startTime);
    void RemoveChefChallengePendingPrize(DateTime startTime);

    // Daily rewards and delayed gifts.
    void ClaimDailyReward(const LootRewardNode* reward, const LootsNode* questRewards = nullptr);
    void ClaimMultiplierDailyReward(const LootRewardNode* reward);
    void PurchaseDailySpin();
    void StartDelayGift(int id);
    void ClaimDelayGift(int id);

    // The advent calendar and the prize tent.
    void StartAdventCalendar(DateTime startTime);
    void EndAdventCalendar();
    void CollectAdventCalendarGift(int giftId);
    void BuyAdventCalendarGift(int giftId);
    void PurchaseMysteryBox(int mysteryBoxId, int lootId);
    void AddViewedMysteryBox(int mysteryBoxId);

    // VIP status.
    void QualifyVip();
    void ConfirmVip(std::int64_t csId);
    void AcceptVipInvitation();
    void PostponeVipInvitation();

    // Offers.
    void AddIapPackState(int iapPackId);
    void StartIapPackState(int iapPackId);
    void EnterIapPackStateMachineState(int stateId, DateTime iapPackStartTime, int maxPricePoint);
    void UpdateIapIndicator(const IapIndicatorItemNode* iapIndicator);

    // Ads, billboards and rating.
    void CompleteVideoAd(const LootsNode* loot);
    void TapPartnerBillboard(const LootsNode* questRewards);
    void ViewBillboardVideo(const LootsNode* questRewards);
    void PostponeRateOurApp();
    void DismissRateOurApp();

protected:
    void StartBatch() override;

private:
    void Record(const JournalCommand& command);
};
