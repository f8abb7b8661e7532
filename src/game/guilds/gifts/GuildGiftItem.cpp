/*
 * Carries the player's one gift request through its life: asking for an ingredient, gathering help
 * messages, claiming them in parts, and saving. Two appointments time the request and the cooldown
 * before the next, while claimedGifts holds what was already taken. What can still be claimed is
 * not stored but worked out from the owner's messages and the requested quantity, so the claim,
 * readiness and unseen checks all rest on AmountToBeClaimed. The marks of what the player has seen
 * lie in Prefs, outside the saved item.
 */
#include "game/guilds/gifts/GuildGiftItem.h"

#include <algorithm>

#include "game/analytics/ZarvoAnalyticsEvent.h"
#include "game/foundation/settings/Prefs.h"
#include "game/gamedata/descriptions/DescriptionDatabase.h"
#include "game/guilds/gifts/GuildGiftDescriptions.h"
#include "game/guilds/gifts/GuildGiftManager.h"
#include "game/items/LocalPlayer.h"
#include "game/items/rewards/LootItemReward.h"
#include "game/items/storage/IngredientStorage.h"
#include "game/production/ingredients/IngredientItemDescription.h"
#include "game/server/journal/ValidationManager.h"
#include "game/server/records/FriendNodes.h"
#include "game/server/records/GuildEventNodes.h"
#include "game/server/records/JsonSaveUtils.h"
#include "game/server/records/MessageNodes.h"

GuildGiftableDescription* GuildGiftUtils::GetGiftable(const IngredientItemDescription* ingredient) {
    return ingredient ? ingredient->guildGiftableComponentDescription.Get() : nullptr;
}

// The ingredient's storage decides, not a running event; null is no event ingredient.
bool GuildGiftUtils::IsGuildEventIngredient(const IngredientItemDescription* ingredient) {
    return ingredient && ingredient->storageId == GuildGiftItem::GUILD_EVENT_STORAGE_ID;
}

GuildGiftItem::GuildGiftItem(ItemDescription* description) : BaseItem(description) {}

GuildGiftItemDescription* GuildGiftItem::guildGiftItemDescription() const {
    return As<GuildGiftItemDescription>(description.Get());
}

bool GuildGiftItem::RequestIsActive(DateTime now) const {
    return activeAppointment->HasStarted() && !activeAppointment->IsCompleted(now);
}

bool GuildGiftItem::CooldownIsActive(DateTime now) const {
    return cooldownAppointment->HasStarted() && !cooldownAppointment->IsCompleted(now);
}

// Without a giftable ingredient the quantity is 0, so an item that has no request counts as
// complete.
bool GuildGiftItem::RequestIsComplete() const {
    return claimedGifts >= GetRequestQuantity();
}

float GuildGiftItem::GetActiveTimeLeft(DateTime now) const {
    return std::max(0.0F, activeAppointment->GetTimeLeft(now));
}

float GuildGiftItem::GetCooldownTimeLeft(DateTime now) const {
    return std::max(0.0F, cooldownAppointment->GetTimeLeft(now));
}

DateTime GuildGiftItem::GetActiveCompleteTime() const {
    return activeAppointment->GetCompleteTime();
}

DateTime GuildGiftItem::GetActiveStartTime() const {
    return activeAppointment->StartTime();
}

int GuildGiftItem::GetRequestQuantity() const {
    const GuildGiftableDescription* giftable = GuildGiftUtils::GetGiftable(ingredient);
    return giftable ? giftable->requestQuantity : 0;
}

// Leaves out messages for other ingredients. The pointers are borrowed from the owner's messages
// and should not be kept past their removal.
std::vector<GuildGiftHelpMessageNode*> GuildGiftItem::GetHelpMessages() const {
    std::vector<GuildGiftHelpMessageNode*> found;
    const LocalPlayer* owner = Owner();
    if (!ingredient || !owner) {
        return found;
    }
    for (GuildGiftHelpMessageNode* message : owner->GetMessages<GuildGiftHelpMessageNode>()) {
        if (message->itemId == ingredient->id) {
            found.push_back(message);
        }
    }
    return found;
}

// Takes whole messages in order until the request is covered, so the last may overshoot. With 10
// requested, 4 claimed and messages of 3, 5 and 2, the total goes 4, 7, 12 and the third is not
// taken.
std::vector<GuildGiftHelpMessageNode*> GuildGiftItem::GetHelpMessagesToClaim() const {
    std::vector<GuildGiftHelpMessageNode*> taken;
    const int quantity = GetRequestQuantity();
    int total = claimedGifts;
    for (GuildGiftHelpMessageNode* message : GetHelpMessages()) {
        if (total >= quantity) {
            break;
        }
        taken.push_back(message);
        total += message->count;
    }
    return taken;
}

int GuildGiftItem::AmountToBeClaimed(std::vector<GuildGiftHelpMessageNode*>& messagesToClaim) const {
    messagesToClaim.clear();
    const int quantity = GetRequestQuantity();
    if (claimedGifts >= quantity) {
        return 0;
    }
    messagesToClaim = GetHelpMessagesToClaim();
    int sum = 0;
    for (const GuildGiftHelpMessageNode* message : messagesToClaim) {
        sum += message->count;
    }
    // Cuts the overshoot: messages of 3 and 5 sum to 8, but with 6 still open only 6 are paid.
    return std::max(0, std::min(sum, quantity - claimedGifts));
}

int GuildGiftItem::AmountToBeClaimed() const {
    std::vector<GuildGiftHelpMessageNode*> messages;
    return AmountToBeClaimed(messages);
}

bool GuildGiftItem::CanBeClaimed() const {
    return AmountToBeClaimed() > 0;
}

// Gifts still to be claimed block a new request, because TryCreateRequest throws the old messages
// away. Past the cooldown, a request that is still open gives way only once it is fully claimed.
bool GuildGiftItem::IsReadyToRequest(DateTime now) const {
    if (CanBeClaimed() || CooldownIsActive(now)) {
        return false;
    }
    return !RequestIsActive(now) || RequestIsComplete();
}

bool GuildGiftItem::TryCreateRequest(IngredientItemDescription* wanted, DateTime now) {
    const GuildGiftItemDescription* gift = guildGiftItemDescription();
    if (!wanted || !gift || !IsReadyToRequest(now)) {
        return false;
    }
    ingredient = wanted;
    activeAppointment->Reset();
    // Both clocks start at the same moment, so the cooldown runs alongside the request instead of
    // after it: 100 seconds active and 160 of cooldown leave 60 to wait once the request closes.
    activeAppointment->Start(now, gift->activeDuration);
    cooldownAppointment->Reset();
    cooldownAppointment->Start(now, gift->cooldownDuration);
    if (LocalPlayer* owner = Owner()) {
        owner->RemoveMessages<GuildGiftHelpMessageNode>(now);
    }
    claimedGifts = 0;
    // Comes after the messages and the claimed count are cleared, so 0 is stored as seen and the
    // first gift to the new request shows as unseen.
    TrySetSeenClaimMessageCount();
    return true;
}

// On false, rewards is empty and the request and its messages are unchanged. A claim is paid in
// full or not at all: the storage must have room for the whole amount.
bool GuildGiftItem::TryClaim(DateTime now, LootRewards& rewards) {
    rewards.clear();
    LocalPlayer* owner = Owner();
    std::vector<GuildGiftHelpMessageNode*> counted;
    const int amount = AmountToBeClaimed(counted);
    // The amount is tested before the ingredient is used: it is above 0 only with a giftable
    // ingredient, so the pointer is not null past that test.
    if (!owner || amount <= 0 ||
        !Item::IngredientStorage::HasCapacityLeftInStorage(*owner, ingredient->storageId, amount)) {
        return false;
    }
    // Every message of the ingredient goes, also those that the claim did not need.
    const auto claim = Make<GuildGiftHelpMessagesNode>();
    // The claim takes its own Ptr to each message before the owner drops them, because the journal
    // receives them at the end.
    for (GuildGiftHelpMessageNode* message : counted) {
        claim->helpMessages.push_back(Ptr<GuildGiftHelpMessageNode>(message));
    }
    owner->RemoveMessages(GetHelpMessages(), now);
    claimedGifts += amount;

    const auto reward = Make<LootItemReward>(ingredient, amount);
    rewards.push_back(reward);
    owner->AddPendingLootRewards(rewards);

    const int quantity = GetRequestQuantity();
    // Whole minutes, rounded down: 119 seconds left are sent as 1.
    const int minutesLeft = activeAppointment->HasStarted() ? static_cast<int>(GetActiveTimeLeft(now) / 60) : 0;
    ZarvoAnalyticsEvent collect(AnalyticsEventName::guildGiftCollect, owner);
    collect.AddParam(AnalyticsEventParameter::collectibleName, ingredient->Name());
    collect.AddParam(AnalyticsEventParameter::collectibleAmount, amount);
    collect.AddEarnedItem(ingredient, amount);
    collect.AddParam(AnalyticsEventParameter::minsRemaining, minutesLeft);
    GuildGiftManager::AddGuildParams(collect);
    collect.Send();
    // The amount is capped at what was open, so the last claim lands exactly on the quantity;
    // after it nothing can be claimed, and the event is not sent again for this request.
    if (claimedGifts == quantity) {
        ZarvoAnalyticsEvent complete(AnalyticsEventName::guildGiftComplete, owner);
        complete.AddParam(AnalyticsEventParameter::collectibleName, ingredient->Name());
        complete.AddParam(AnalyticsEventParameter::collectibleAmount, claimedGifts);
        complete.AddParam(AnalyticsEventParameter::minsRemaining, minutesLeft);
        GuildGiftManager::AddGuildParams(complete);
        complete.Send();
    }
    if (ValidationManager* journal = ValidationManager::Instance()) {
        journal->ClaimGuildGift(claim);
    }
    return true;
}

void GuildGiftItem::ClearAllHelpMessages(DateTime now) {
    if (LocalPlayer* owner = Owner()) {
        owner->RemoveMessages<GuildGiftHelpMessageNode>(now);
    }
}

// Drops the request only when it asks for an event ingredient; any other goes on. The cooldown is
// left running, so the player may still have to wait before asking again.
bool GuildGiftItem::RemoveRequestOnGuildEventEnd(int /*guildEventId*/, DateTime now) {
    if (!GuildGiftUtils::IsGuildEventIngredient(ingredient)) {
        return false;
    }
    ClearAllHelpMessages(now);
    claimedGifts = 0;
    activeAppointment->Reset();
    ingredient = nullptr;
    return true;
}

void GuildGiftItem::ApplyToGuild() {
    appliedToGuild = true;
}

// Joining closes the open request and starts a full cooldown from now, whatever was left of the
// old one.
void GuildGiftItem::ResetOnJoinGuild(DateTime now) {
    activeAppointment->Reset();
    cooldownAppointment->Reset();
    const GuildGiftItemDescription* gift = guildGiftItemDescription();
    cooldownAppointment->Start(now, gift ? gift->cooldownDuration : 0);
    appliedToGuild = false;
}

// Acts once for each application, since ResetOnJoinGuild clears the flag.
bool GuildGiftItem::TryResetOnJoinGuildAfterApply(DateTime now) {
    if (!appliedToGuild) {
        return false;
    }
    ResetOnJoinGuild(now);
    return true;
}

// Unlike a join, this starts no cooldown, so time alone does not hold back the next request.
void GuildGiftItem::Reset() {
    activeAppointment->Reset();
    cooldownAppointment->Reset();
    claimedGifts = 0;
    appliedToGuild = false;
    ingredient = nullptr;
}

// Stores claimed and waiting gifts as one sum. A claim moves units from one part to the other, so
// it does not make seen gifts look new. True only when the stored value changed.
bool GuildGiftItem::TrySetSeenClaimMessageCount() {
    const int seen = claimedGifts + AmountToBeClaimed();
    if (Prefs::GetInt(PrefName::SeenGuildGiftClaimedMessageCount) == seen) {
        return false;
    }
    Prefs::SetValue(PrefName::SeenGuildGiftClaimedMessageCount, seen);
    return true;
}

int GuildGiftItem::GetUnseenClaimMessageCount() const {
    const int unseen = claimedGifts + AmountToBeClaimed() - Prefs::GetInt(PrefName::SeenGuildGiftClaimedMessageCount);
    // Tells whether there is something new, not how much: 6 claimed and 2 waiting with 5 seen give
    // 3, cut to 1. A seen count above the present sum gives 0.
    return std::clamp(unseen, 0, 1);
}

bool GuildGiftItem::TrySetSeenGuildMemberRequestsTime(const FriendNode& friendNode, DateTime /*now*/) {
    // The mark only moves forward, so looking at an older request does not make later ones unseen
    // again.
    if (friendNode.guildGiftStartTime <= Prefs::GetLong(PrefName::LastSeenGuildGiftGuildMemberRequestTime)) {
        return false;
    }
    Prefs::SetValue(PrefName::LastSeenGuildGiftGuildMemberRequestTime, friendNode.guildGiftStartTime);
    return true;
}

int GuildGiftItem::GetUnseenGuildMemberRequestsCount(const std::vector<FriendNode*>& friendNodes, DateTime now) const {
    const GuildGiftItemDescription* gift = guildGiftItemDescription();
    const std::int64_t lastSeen = Prefs::GetLong(PrefName::LastSeenGuildGiftGuildMemberRequestTime);
    const std::int64_t nowMs = Utils::JsonSaveUtils::WriteDateTime(now);
    const double window = gift ? gift->activeDuration : 0;
    int count = 0;
    for (const FriendNode* member : friendNodes) {
        // Skips mates without a request and those whose ingredient id has no description here.
        if (!member || member->guildGiftItemId <= 0 ||
            !DescriptionDatabase::FindDescription<IngredientItemDescription>(member->guildGiftItemId)) {
            continue;
        }
        // Start times are in milliseconds, the window in seconds: a start 90000 ms ago is 90
        // seconds, which counts only if requests stay open longer than that. A start equal to the
        // last seen time counts as seen.
        const double secondsAgo = static_cast<double>(nowMs - member->guildGiftStartTime) / 1000.0;
        if (member->guildGiftStartTime > lastSeen && secondsAgo < window) {
            ++count;
        }
    }
    return count;
}

Ptr<ItemNode> GuildGiftItem::WriteSaveDataImpl() {
    const auto node = Make<GuildGiftItemNode>();
    if (ingredient) {
        node->itemId = ingredient->id;
        node->activeStartTime = Utils::JsonSaveUtils::WriteDateTime(activeAppointment->StartTime());
    }
    // Joining or founding a club starts the cooldown without an ingredient; it has to outlive a restart too.
    if (ingredient || cooldownAppointment->HasStarted()) {
        node->cooldownStartTime = Utils::JsonSaveUtils::WriteDateTime(cooldownAppointment->StartTime());
    }
    node->claimedGifts = claimedGifts;
    node->appliedToGuild = appliedToGuild;
    return node;
}

// Only start times come from the record; durations are taken from the description, so a changed
// duration also applies to a request already running. An ingredient id that is no longer found
// leaves no ingredient, and with it nothing to claim.
void GuildGiftItem::ReadSaveDataImpl(const ItemNode& record) {
    const auto& node = RecordAs<GuildGiftItemNode>(record);
    ingredient =
        node.itemId > 0 ? DescriptionDatabase::FindDescription<IngredientItemDescription>(node.itemId) : nullptr;
    claimedGifts = node.claimedGifts;
    appliedToGuild = node.appliedToGuild;
    const GuildGiftItemDescription* gift = guildGiftItemDescription();
    // Cleared before the saved start times are set, so that nothing of an earlier state remains in
    // the appointments.
    activeAppointment->Reset();
    cooldownAppointment->Reset();
    activeAppointment->SetStartTime(Utils::JsonSaveUtils::ReadDateTime(node.activeStartTime));
    activeAppointment->SetDurationSeconds(gift ? gift->activeDuration : 0);
    cooldownAppointment->SetStartTime(Utils::JsonSaveUtils::ReadDateTime(node.cooldownStartTime));
    cooldownAppointment->SetDurationSeconds(gift ? gift->cooldownDuration : 0);
}
