/*
 * Records what the player does with friends, the social workstation, chat, the market and the
 * guild. Every command ends in Record, and most do nothing else. ClaimHelpReward first flushes the
 * other batch managers, and SetDisableGuildInvites also sends an analytics event. Optional ids are
 * left out of an entry when they are empty, so the set of keys can differ between two entries of
 * the same command.
 */
#include "game/server/journal/ValidationManager.h"

#include "game/analytics/ZarvoAnalyticsEvent.h"
#include "game/foundation/shell/MainController.h"
#include "game/foundation/shell/ZarvoConstants.h"
#include "game/guilds/GuildManager.h"
#include "game/server/journal/JournalCommand.h"
#include "game/server/records/ActorNodes.h"
#include "game/server/records/LootNodes.h"
#include "game/server/records/MarketNodes.h"
#include "game/server/records/MessageNodes.h"
#include "game/server/records/SocialNodes.h"

namespace {

// Wraps the list in a node so that it can be added as a single record. An empty list still gives a
// valid node.
Ptr<HelperPoolNode> HelperPoolNodeOf(const std::vector<Ptr<SocialProductHelperNode>>& helpers) {
    auto node = Make<HelperPoolNode>();
    node->helperNode = helpers;
    return node;
}

void ReportGuildInviteToggle(bool disabled) {
    ZarvoAnalyticsEvent event(AnalyticsEventName::guildInviteToggle, MainController::GetLocalPlayer());
    const GuildManager* guilds = GuildManager::Instance();
    // Without a guild manager or a guild, the event is still sent, only without the three guild
    // parameters.
    if (const Guild* guild = guilds ? guilds->PlayerGuild() : nullptr) {
        event.AddParam(AnalyticsEventParameter::guildType, EnumName(guild->type));
        event.AddParam(AnalyticsEventParameter::guildNumberOfMembers, guild->size());
        event.AddParam(AnalyticsEventParameter::guildID, guild->guildId);
    }
    // The flag says that invites are off, so true is reported as "disabled".
    event.AddParam(AnalyticsEventParameter::guildInviteToggle, disabled ? "disabled" : "enabled");
    event.Send();
}

}  // namespace

// With its breadcrumb turned off, the command is still queued, but Record does not log it as an
// action.
void ValidationManager::SetFriendVisibility(std::string_view otherUserId, bool hidden) {
    Record(JournalCommand("SetFriendVisibility")
               .Add("otherUserId", otherUserId)
               .Add("hidden", hidden)
               .WithoutBreadcrumb());
}

void ValidationManager::AddRelationship(std::string_view otherUserId, const LootsNode* questRewards) {
    Record(JournalCommand("AddRelationship").Add("otherUserId", otherUserId).Add("questRewards", questRewards));
}

void ValidationManager::RemoveRelationship(std::string_view otherUserId) {
    Record(JournalCommand("RemoveRelationship").Add("otherUserId", otherUserId));
}

void ValidationManager::LevelUpRelationship(const OptionalText& otherUserId, const OptionalText& npcId,
                                            const LootsNode* questRewards) {
    Record(JournalCommand("LevelUpRelationship")
               .AddIfNotEmpty("otherUserId", otherUserId)
               .AddIf(!HasText(otherUserId) && HasText(npcId), "npcId", npcId)
               .Add("questRewards", questRewards));
}

void ValidationManager::IncreaseSocialWorkstationCapacity() {
    Record(JournalCommand("IncreaseSocialWorkstationCapacity"));
}

void ValidationManager::RefreshSocialProduct(const std::vector<Ptr<SocialProductHelperNode>>& helpers) {
    // The temporary node lives until the end of this statement, and the record is written out
    // within it, so the raw pointer does not outlast its owner.
    Record(JournalCommand("RefreshSocialProduct").Add("helperPool", HelperPoolNodeOf(helpers).Get()));
}

// The two ids are tested separately here, so if both have text, both are sent, unlike in
// LevelUpRelationship.
void ValidationManager::QueueSocialProduct(const OptionalText& otherUserId, const OptionalText& npcId,
                                           const LootsNode* loot) {
    Record(JournalCommand("QueueSocialProduct")
               .AddIfNotEmpty("otherUserId", otherUserId)
               .AddIfNotEmpty("npcId", npcId)
               .Add("loot", loot));
}

void ValidationManager::SkipSocialProduct(int productId) {
    Record(JournalCommand("SkipSocialProduct").Add("productId", productId));
}

void ValidationManager::CompleteSocialProduct() {
    Record(JournalCommand("CompleteSocialProduct"));
}

// Only a user id can be given; for a product made with an NPC, pass it empty and the key is left
// out.
void ValidationManager::CollectSocialProduct(const OptionalText& otherUserId, const LootsNode* questRewards) {
    Record(JournalCommand("CollectSocialProduct")
               .Add("questRewards", questRewards)
               .AddIfNotEmpty("otherUserId", otherUserId));
}

void ValidationManager::CollectSocialProductHelpExp() {
    Record(JournalCommand("CollectSocialProductHelpExp"));
}

void ValidationManager::ClaimHelpReward(const LootRewardNode* reward) {
    // The help that earned the reward has to reach the server first.
    FlushOtherBatchManagers();
    Record(JournalCommand("ClaimHelpReward").Add("reward", reward));
}

void ValidationManager::AcceptCustomerServiceMessage(std::int64_t csId) {
    Record(JournalCommand("AcceptCustomerServiceMessage").Add("csId", csId));
}

void ValidationManager::ClaimPromoGift(int giftId) {
    Record(JournalCommand("ClaimPromoGift").Add("giftId", giftId));
}

void ValidationManager::StartInviteFriendsCampaign(const std::vector<std::string>& friends) {
    Record(JournalCommand("StartInviteFriendsCampaign").Add("friends", friends));
}

void ValidationManager::StopInviteFriendsCampaign() {
    Record(JournalCommand("StopInviteFriendsCampaign"));
}

void ValidationManager::InviteFriendsCampaignClaimRewards(std::string_view friendId) {
    Record(JournalCommand("InviteFriendsCampaignClaimRewards").Add("friendId", friendId));
}

void ValidationManager::ClaimFacebookIncentive() {
    Record(JournalCommand("ClaimFacebookIncentive"));
}

void ValidationManager::UpdateNewsStates(const NewsStatesItemNode* item) {
    Record(JournalCommand("UpdateNewsStates").Add("item", item));
}

// The key is "readtime", all in lower case, unlike the argument. Zero is sent as well, whereas
// UpdateGuildMessages drops it.
void ValidationManager::UpdateLastReadChatMessageTime(std::int64_t readTime) {
    Record(JournalCommand("UpdateLastReadChatMessageTime").Add("readtime", readTime));
}

void ValidationManager::UseChatSticker(int stickerId) {
    Record(JournalCommand("UseChatSticker").Add("stickerId", stickerId));
}

void ValidationManager::OpenChatStickerBox(const LootsNode* loot) {
    Record(JournalCommand("OpenChatStickerBox").Add("loot", loot));
}

// The item id is a fixed constant shared by the three NPC market commands, so callers pass only
// what varies.
void ValidationManager::CreateMarketNpcItem(const MarketNpcItemNode* newMarketItem) {
    Record(JournalCommand("CreateMarketNpcItem")
               .Add("itemId", ZarvoConstants::MARKET_NPC_ID)
               .Add("newMarketItem", newMarketItem));
}

void ValidationManager::RemoveMarketNpcItem() {
    Record(JournalCommand("RemoveMarketNpcItem").Add("itemId", ZarvoConstants::MARKET_NPC_ID));
}

// Since itemId is the same for every NPC sale, saleId is what tells the purchases apart.
void ValidationManager::BuyItemMarketNpc(int saleId, const LootsNode* questRewards) {
    Record(JournalCommand("BuyItemMarketNpc")
               .Add("itemId", ZarvoConstants::MARKET_NPC_ID)
               .Add("saleId", saleId)
               .Add("questRewards", questRewards));
}

void ValidationManager::CreateMarketWorldItem() {
    Record(JournalCommand("CreateMarketWorldItem").Add("itemId", ZarvoConstants::MARKET_WORLD_ID));
}

// This is the only buyer command with details. SellToBuyer and DismissBuyer name no buyer, so
// their meaning depends on being recorded after this one.
void ValidationManager::CreateBuyer(int ingredientId, int count, const GameActorItemNode* buyerActor) {
    Record(JournalCommand("CreateBuyer")
               .Add("ingredientId", ingredientId)
               .Add("count", count)
               .Add("buyerActor", buyerActor));
}

void ValidationManager::SellToBuyer() {
    Record(JournalCommand("SellToBuyer"));
}

void ValidationManager::DismissBuyer() {
    Record(JournalCommand("DismissBuyer"));
}

void ValidationManager::RequestGuildGift(int itemId) {
    Record(JournalCommand("RequestGuildGift").Add("itemId", itemId));
}

// The claimed gifts are sent as a record, which must not be null.
void ValidationManager::ClaimGuildGift(const GuildGiftHelpMessagesNode* guildGiftsToClaim) {
    Record(JournalCommand("ClaimGuildGift").Add("guildGiftsToClaim", guildGiftsToClaim));
}

void ValidationManager::ResetGuildGiftAfterApply() {
    Record(JournalCommand("ResetGuildGiftAfterApply"));
}

// The command is recorded in any case, but a read time of 0 or less leaves out "readtime", so the
// entry then carries no time of reading.
void ValidationManager::UpdateGuildMessages(std::int64_t readTime) {
    Record(JournalCommand("UpdateGuildMessages").AddIf(readTime > 0, "readtime", readTime));
}

void ValidationManager::SetDisableGuildInvites(bool value) {
    Record(JournalCommand("SetDisableGuildInvites").Add("value", value));
    // Analytics follows every call, even one that repeats the current value, so call this only on
    // a real change.
    ReportGuildInviteToggle(value);
}
