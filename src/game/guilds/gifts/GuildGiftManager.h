#pragma once

#include <string>
#include <vector>

#include "engine/base/DateTime.h"
#include "engine/base/Event.h"
#include "engine/tasks/Task.h"
#include "game/foundation/utils/SingletonBehaviour.h"

class FriendNode;
class GuildGiftHelpMessageNode;
class GuildGiftHelpSuccessNode;
class GuildGiftItem;
class GuildGiftItemDescription;
class HelpResultNode;
class IngredientItemDescription;
class LocalPlayer;
class LootReward;
class ServerErrorNode;
class ZarvoAnalyticsEvent;

using LootRewards = std::vector<Ptr<LootReward>>;

/// Club gifts: the player's own request for an ingredient, what he gives to the requests of the other members, and
/// what he has not yet looked at. Requests and claims are journalled; gifts go in the help batch.
///  - One gift is in flight at a time: the loading menu covers the screen until its answer, which
///    DonationFinishedEvent reports once, with the units given (0 when refused). Only the answer of the help batch
///    that carried the gift counts, and it gives no more than was chosen of what the member asked for.
///  - The end of each request's window is reported once, also across restarts.
class GuildGiftManager : public Utils::SingletonBehaviour<GuildGiftManager> {
public:
    void OnCreated() override { RegisterInstance(); }
    void OnStarted() override;
    void OnDestroyed() override;

    /// Looked up once; null when the game data have none.
    GuildGiftItemDescription* guildGiftItemDescription();
    /// Found or added on first use; null without a description or a player.
    GuildGiftItem* guildGiftItem();

    // The player's own request.

    /// In a club, and ready for a new request.
    bool RequestCanBeStarted();
    bool RequestIsActive();
    bool RequestIsComplete();
    bool CooldownIsActive();
    float GetCooldownTimeLeft();
    float GetActiveDurationTimeLeft();
    int AmountToBeClaimed();
    bool CanBeClaimed();
    /// The quantity less what is claimed; 0 without an ingredient.
    int AmountLeft();
    int GetRequestQuantity();
    int GetClaimedGift();
    std::vector<GuildGiftHelpMessageNode*> GetHelpMessagesToClaim();
    IngredientItemDescription* guildGiftIngredientItemDescription();

    bool TryCreateRequest(IngredientItemDescription* ingredient);
    bool TryClaim(LootRewards& rewards);
    /// The answer comes through DonationFinishedEvent.
    void TryDonateItem(FriendNode* friendNode, int amount, bool withCash);

    // What the player has seen.

    int GetUnseenClaimMessageCount();
    void SetSeenClaimMessageCount();
    int GetUnseenGuildMemberRequestCount(const std::vector<FriendNode*>& friendNodes);
    void SetSeenGuildMemberRequestsTime(const FriendNode& friendNode);

    // Club membership.

    void ApplyToGuild();
    void ResetOnJoinGuild();
    bool TryResetOnJoinGuildAfterApply();
    bool RemoveRequestOnGuildEventEnd(int guildEventId);

    /// The club's type, play style, size, id and name, while the player is in one.
    static void AddGuildParams(ZarvoAnalyticsEvent& event);

    /// The rewards (none when refused) and the units given.
    Event<const LootRewards*, int> DonationFinishedEvent;
    Event<> ClaimMessagesUpdatedEvent;
    Event<> GuildGiftMessagesSeenUpdatedEvent;
    Event<> SeenGuildMemberRequestTimeUpdatedEvent;

private:
    void OnHelpAnswer(HelpResultNode* result);
    void OnDonationEvent(HelpResultNode* result, Ptr<FriendNode> friendNode);
    static const GuildGiftHelpSuccessNode* FindGiftSuccess(const HelpResultNode* result);
    /// The error of the gift's own call, when the server refused it.
    static const ServerErrorNode* FindDonationRefusal(const HelpResultNode* result);
    /// Takes the donated ingredients from the player, buying those he lacks, and gives him the help points they earn.
    LootRewards GiveDonation(LocalPlayer& player, FriendNode& friendNode, IngredientItemDescription& ingredient,
                             int donated);
    static void ShowDonationRefusal(const ServerErrorNode& refusal, FriendNode* friendNode);
    void FinishDonation(const LootRewards* rewards, int donated);
    void SubscribeToMessages();
    void UnsubscribeFromMessages();
    void OnMessagesUpdated();
    void StartRequestEndWait();
    Task WaitForRequestEnd(DateTime end);
    void SendRequestExpiredAnalytics();

    Ptr<GuildGiftItemDescription> description;
    Ref<GuildGiftItem> item;
    /// The member of the one gift in flight, whose answer the handler waits for.
    Ptr<FriendNode> donateEventHandler;
    /// The help batch that carries that gift, and the units chosen for it.
    int donationBatch = 0;
    int donationAmount = 0;
    TaskHandle requestEndWait;
    bool subscribedToMessages = false;
};
