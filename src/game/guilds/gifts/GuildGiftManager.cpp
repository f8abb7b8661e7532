/*
 * Runs the player's own guild gift request and the gifts the player makes to other members.
 * Questions about the request go to one lazily fetched GuildGiftItem, which holds the request's
 * state; this class adds events, journal entries, analytics and a timer for the end of the window.
 * A gift is asynchronous: TryDonateItem queues it and subscribes to the help service, OnHelpAnswer
 * picks out the answer to its batch, and OnDonationEvent applies the gift or shows the refusal.
 * One gift at a time may be awaiting its answer, and DonationFinishedEvent reports how each
 * attempt ended.
 */
#include "game/guilds/gifts/GuildGiftManager.h"

#include <algorithm>

#include "game/analytics/GemSpendAnalyticsEvent.h"
#include "game/analytics/ZarvoAnalyticsEvent.h"
#include "game/foundation/localisation/LocalizationUtils.h"
#include "game/foundation/settings/Prefs.h"
#include "game/foundation/shell/MainController.h"
#include "game/foundation/shell/menus/LoadingMenu.h"
#include "game/foundation/time/DateTimeManager.h"
#include "game/gamedata/descriptions/DescriptionDatabase.h"
#include "game/guilds/GuildManager.h"
#include "game/guilds/gifts/GuildGiftDescriptions.h"
#include "game/guilds/gifts/GuildGiftItem.h"
#include "game/items/LocalPlayer.h"
#include "game/items/costs/CostGroupDescription.h"
#include "game/items/costs/ItemCostDescription.h"
#include "game/production/ingredients/IngredientItemDescription.h"
#include "game/production/ingredients/IngredientUtils.h"
#include "game/server/journal/ValidationManager.h"
#include "game/server/menus/ServerErrorDialogMenu.h"
#include "game/server/records/FriendNodes.h"
#include "game/server/records/JsonSaveUtils.h"
#include "game/server/records/ResponseNodes.h"
#include "game/server/requests/ServerManager.h"
#include "game/social/help/HelpService.h"
#include "game/social/help/LootHelpExpReward.h"
#include "game/ui/menus/Menus.h"

namespace {

// The help batch's method codes of the two gifts, and the server's reasons for refusing one.
constexpr int kDonateMethodCode = 404;
constexpr int kDonateForCashMethodCode = 405;
constexpr int kRequestExpired = 2006;
constexpr int kAlreadyDonated = 401;

LocalPlayer* Player() {
    return MainController::GetLocalPlayer();
}

const Guild* PlayerGuild() {
    const GuildManager* guilds = GuildManager::Instance();
    return guilds ? guilds->PlayerGuild() : nullptr;
}

}  // namespace

// Adds the player's guild to an event. Without a guild the event is left as it was, so callers
// need not check first.
void GuildGiftManager::AddGuildParams(ZarvoAnalyticsEvent& event) {
    const Guild* guild = PlayerGuild();
    if (!guild) {
        return;
    }
    event.AddParam(AnalyticsEventParameter::guildType, EnumName(guild->type));
    event.AddParam(AnalyticsEventParameter::guildPlayStyle, EnumName(guild->playstyle));
    event.AddParam(AnalyticsEventParameter::guildNumberOfMembers, guild->size());
    event.AddParam(AnalyticsEventParameter::guildID, guild->guildId);
    event.AddParam(AnalyticsEventParameter::guildName, guild->name);
}

void GuildGiftManager::OnStarted() {
    GuildGiftItem* gift = guildGiftItem();
    if (!gift) {
        return;
    }
    // With no window open there is nothing to listen or wait for. The request may have ended while
    // the game was not running, so its expiry is reported here; SendRequestExpiredAnalytics itself
    // drops one that was already reported or never started.
    if (!gift->RequestIsActive(NowUtc())) {
        SendRequestExpiredAnalytics();
        return;
    }
    // A complete request needs no more messages, yet its window still runs, so the wait for its
    // end is started either way.
    if (!gift->RequestIsComplete()) {
        SubscribeToMessages();
    }
    StartRequestEndWait();
}

void GuildGiftManager::OnDestroyed() {
    // The help event is subscribed to only while a gift awaits its answer, and donateEventHandler
    // is set for just that time, so it tells whether there is a subscription to drop.
    if (donateEventHandler) {
        if (HelpService* help = HelpService::Instance()) {
            help->helpEvent.Unsubscribe(this, &GuildGiftManager::OnHelpAnswer);
        }
        donateEventHandler = nullptr;
    }
    UnsubscribeFromMessages();
    RemoveInstance();
}

GuildGiftItemDescription* GuildGiftManager::guildGiftItemDescription() {
    if (!description) {
        description = DescriptionDatabase::FindDescription<GuildGiftItemDescription>();
    }
    return description;
}

// Finds or adds the player's item on first use and keeps it. Returns null while there is no local
// player or no description; that failure is not remembered, so a later call tries again. The
// queries below turn null into false, 0 or an empty list.
GuildGiftItem* GuildGiftManager::guildGiftItem() {
    if (!item) {
        LocalPlayer* player = Player();
        GuildGiftItemDescription* gift = guildGiftItemDescription();
        if (!player || !gift) {
            return nullptr;
        }
        item = As<GuildGiftItem>(player->FindOrAddItem(gift));
    }
    return item;
}

// Adds the condition of being in a guild to the item's own conditions for a new request.
bool GuildGiftManager::RequestCanBeStarted() {
    GuildGiftItem* gift = guildGiftItem();
    return PlayerGuild() && gift && gift->IsReadyToRequest(NowUtc());
}

bool GuildGiftManager::RequestIsActive() {
    GuildGiftItem* gift = guildGiftItem();
    return gift && gift->RequestIsActive(NowUtc());
}

bool GuildGiftManager::RequestIsComplete() {
    GuildGiftItem* gift = guildGiftItem();
    return gift && gift->RequestIsComplete();
}

bool GuildGiftManager::CooldownIsActive() {
    GuildGiftItem* gift = guildGiftItem();
    return gift && gift->CooldownIsActive(NowUtc());
}

float GuildGiftManager::GetCooldownTimeLeft() {
    GuildGiftItem* gift = guildGiftItem();
    return gift ? gift->GetCooldownTimeLeft(NowUtc()) : 0;
}

float GuildGiftManager::GetActiveDurationTimeLeft() {
    GuildGiftItem* gift = guildGiftItem();
    return gift ? gift->GetActiveTimeLeft(NowUtc()) : 0;
}

int GuildGiftManager::AmountToBeClaimed() {
    GuildGiftItem* gift = guildGiftItem();
    return gift ? gift->AmountToBeClaimed() : 0;
}

bool GuildGiftManager::CanBeClaimed() {
    GuildGiftItem* gift = guildGiftItem();
    return gift && gift->CanBeClaimed();
}

// Units still to be claimed before the request is used up. Units that members gave but the player
// has not claimed are not subtracted: with a quantity of 10, 4 claimed and 3 waiting, this is 6.
int GuildGiftManager::AmountLeft() {
    GuildGiftItem* gift = guildGiftItem();
    if (!gift || !gift->ingredientItemDescription()) {
        return 0;
    }
    return std::max(0, gift->GetRequestQuantity() - gift->ClaimedGifts());
}

int GuildGiftManager::GetRequestQuantity() {
    GuildGiftItem* gift = guildGiftItem();
    return gift ? gift->GetRequestQuantity() : 0;
}

int GuildGiftManager::GetClaimedGift() {
    GuildGiftItem* gift = guildGiftItem();
    return gift ? gift->ClaimedGifts() : 0;
}

std::vector<GuildGiftHelpMessageNode*> GuildGiftManager::GetHelpMessagesToClaim() {
    GuildGiftItem* gift = guildGiftItem();
    return gift ? gift->GetHelpMessagesToClaim() : std::vector<GuildGiftHelpMessageNode*>{};
}

IngredientItemDescription* GuildGiftManager::guildGiftIngredientItemDescription() {
    GuildGiftItem* gift = guildGiftItem();
    return gift ? gift->ingredientItemDescription() : nullptr;
}

bool GuildGiftManager::TryCreateRequest(IngredientItemDescription* ingredient) {
    GuildGiftItem* gift = guildGiftItem();
    // The item decides and changes first. When it refuses, nothing is journalled, no analytics go
    // out, and the subscription and timer of the current request stay as they are.
    if (!ingredient || !gift || !gift->TryCreateRequest(ingredient, NowUtc())) {
        return false;
    }
    ZarvoAnalyticsEvent event(AnalyticsEventName::guildGiftRequest, Player());
    event.AddParam(AnalyticsEventParameter::collectibleName, ingredient->Name());
    event.AddParam(AnalyticsEventParameter::collectibleAmount, gift->GetRequestQuantity());
    AddGuildParams(event);
    event.Send();
    if (ValidationManager* journal = ValidationManager::Instance()) {
        journal->RequestGuildGift(ingredient->id);
        if (HelpService* help = HelpService::Instance()) {
            help->EndBatch();
        }
        journal->EndBatch();
    }
    // An earlier request may have left its subscription in place. Dropping it first leaves exactly
    // one, on the current player.
    UnsubscribeFromMessages();
    SubscribeToMessages();
    StartRequestEndWait();
    return true;
}

bool GuildGiftManager::TryClaim(LootRewards& rewards) {
    GuildGiftItem* gift = guildGiftItem();
    return gift && gift->TryClaim(NowUtc(), rewards);
}

// Queues a gift of the friend's requested ingredient and waits for the answer. With no friend, no
// help service or another gift still unanswered, it fires the finished event at once with null
// rewards and 0, before the loading menu is shown.
void GuildGiftManager::TryDonateItem(FriendNode* friendNode, int amount, bool withCash) {
    HelpService* help = HelpService::Instance();
    if (!friendNode || !help || donateEventHandler) {
        FinishDonation(nullptr, 0);
        return;
    }
    if (LoadingMenu* loading = Menus::loadingMenu) {
        loading->Show(Utils::LocalizationUtils::Get("GuildGiftLoading"));
    }
    if (ValidationManager* journal = ValidationManager::Instance()) {
        journal->Flush();
    }
    const std::string userId = friendNode->userId.value_or("");
    if (withCash) {
        help->DonateGuildGiftForCash(userId, friendNode->guildGiftItemId, amount);
    } else {
        help->DonateGuildGift(userId, friendNode->guildGiftItemId, amount);
    }
    // From here until the answer this marks a gift as under way and blocks a second one. The batch
    // number, the amount and the subscription are all in place before EndBatch, so the answer
    // finds everything it is checked against.
    donateEventHandler = friendNode;
    donationBatch = help->LastStartedBatch();
    // Never negative, because it is the upper bound of a clamp whose lower bound is 0.
    donationAmount = std::max(0, amount);
    help->helpEvent.Subscribe(this, &GuildGiftManager::OnHelpAnswer);
    help->EndBatch();
}

void GuildGiftManager::OnHelpAnswer(HelpResultNode* result) {
    // An earlier batch may still be answered after the gift was queued; only the gift's own batch tells.
    const HelpService* help = HelpService::Instance();
    // Returning here keeps the subscription, so the gift's own answer is still heard later.
    if (help && help->AnsweredBatch() != donationBatch) {
        return;
    }
    OnDonationEvent(result, donateEventHandler);
}

// Ends the wait for a gift, whatever the answer. The friend is passed by value because the field
// it came from is cleared below, while the node is still needed after that.
void GuildGiftManager::OnDonationEvent(HelpResultNode* result, Ptr<FriendNode> friendNode) {
    if (HelpService* help = HelpService::Instance()) {
        help->helpEvent.Unsubscribe(this, &GuildGiftManager::OnHelpAnswer);
    }
    // Cleared before the finished event fires, so a listener may start the next gift from inside
    // it.
    donateEventHandler = nullptr;
    if (LoadingMenu* loading = Menus::loadingMenu) {
        loading->Hide();
    }
    LocalPlayer* player = Player();
    const GuildGiftHelpSuccessNode* success = FindGiftSuccess(result);
    // The gift is of what the member asked for, and never more than was chosen: the answer only says how many.
    auto* ingredient =
        success && friendNode
            ? DescriptionDatabase::FindDescription<IngredientItemDescription>(friendNode->guildGiftItemId)
            : nullptr;
    // If 5 were chosen and the answer says 7, 5 count; if it says 3, 3 count. Without a success, a
    // known ingredient or a player the result is 0, and the gift is handled as not made.
    const int donated = success && ingredient && player ? std::clamp(success->donated, 0, donationAmount) : 0;
    if (donated > 0) {
        const LootRewards rewards = GiveDonation(*player, *friendNode, *ingredient, donated);
        FinishDonation(&rewards, donated);
        return;
    }
    if (const ServerErrorNode* refusal = FindDonationRefusal(result)) {
        ShowDonationRefusal(*refusal, friendNode);
    }
    FinishDonation(nullptr, 0);
}

// The first guild gift success in the answer. An error on the whole result outweighs any successes
// listed in it.
const GuildGiftHelpSuccessNode* GuildGiftManager::FindGiftSuccess(const HelpResultNode* result) {
    if (!result || result->error) {
        return nullptr;
    }
    for (const HelpSuccessNode* each : result->successes) {
        if (const auto* gift = As<GuildGiftHelpSuccessNode>(each)) {
            return gift;
        }
    }
    return nullptr;
}

// A batch may carry errors of other calls, so only those with one of the two gift method codes
// count; others are not shown as a refused gift.
const ServerErrorNode* GuildGiftManager::FindDonationRefusal(const HelpResultNode* result) {
    if (!result) {
        return nullptr;
    }
    for (const ServerErrorNode* error : result->errors) {
        if (error && (error->methodCode == kDonateMethodCode || error->methodCode == kDonateForCashMethodCode)) {
            return error;
        }
    }
    return nullptr;
}

// Applies an accepted gift locally: the friend's counters, the player's stock, the help points and
// the analytics. The returned rewards may be empty, which differs from the null that reports a
// gift not made.
LootRewards GuildGiftManager::GiveDonation(LocalPlayer& player, FriendNode& friendNode,
                                           IngredientItemDescription& ingredient, int donated) {
    friendNode.guildGiftsReceived += donated;
    friendNode.guildGiftsReceivedFromMe += donated;

    ZarvoAnalyticsEvent give(AnalyticsEventName::guildGiftGive, &player);
    const auto cost =
        Make<CostGroupDescription>(CostGroupDescription::Costs{Make<ItemCostDescription>(&ingredient, donated)});
    // Counted before anything is bought, since the purchase changes the stock. Giving 5 with 3
    // owned leaves 2 missing: those are bought, all 5 are removed, and the event lists 3 as spent
    // from stock beside the products copied from the purchase.
    const int owned = player.GetItemCount(ingredient.id);
    const int missing = std::max(0, donated - owned);
    if (missing > 0) {
        // The server's gift for cash has paid for them already: nothing is journalled here.
        GemSpendAnalyticsEvent gems(&player, GemSpendGameAction::Other, GemSpendType::Other,
                                    GemSpendGameFeature::Other);
        IngredientUtils::TryBuyMissingIngredientsFromCost(*cost, player, gems, /*validation=*/false);
        give.CopyProductsSpentFrom(gems);
    }
    player.RemoveItem(ingredient.id, donated);

    LootRewards rewards;
    const GuildGiftableDescription* giftable = GuildGiftUtils::GetGiftable(&ingredient);
    // Points are per unit: 5 units at 2 points each give 10. An ingredient without gift rules
    // gives none, and then no pending loot is added.
    const int helpPoints = giftable ? donated * giftable->helpPoints : 0;
    if (helpPoints >= 1) {
        rewards.push_back(Make<LootHelpExpReward>(helpPoints));
        player.AddPendingLootRewards(rewards);
    }

    give.AddParam(AnalyticsEventParameter::collectibleName, ingredient.Name());
    give.AddParam(AnalyticsEventParameter::collectibleAmount, donated);
    if (donated - missing > 0) {
        give.AddSpentItem(&ingredient, donated - missing);
    }
    AddGuildParams(give);
    const GuildGiftItemDescription* gift = guildGiftItemDescription();
    // The stored times are in milliseconds, so the division gives seconds, the unit of
    // activeDuration. With a duration of 3600 and 600 seconds gone, 3000 are left, reported as 50
    // minutes; a window already over gives 0.
    const double since =
        static_cast<double>(Utils::JsonSaveUtils::WriteDateTime(NowUtc()) - friendNode.guildGiftStartTime) / 1000.0;
    const double left = std::max(0.0, (gift ? gift->activeDuration : 0) - since);
    give.AddParam(AnalyticsEventParameter::minsRemaining, static_cast<int>(left / 60));
    give.Send();
    return rewards;
}

void GuildGiftManager::ShowDonationRefusal(const ServerErrorNode& refusal, FriendNode* friendNode) {
    const char* message = "ServerErrorNonReload";
    if (refusal.errorCode == kRequestExpired) {
        message = "GuildGiftRequestExpiredErrorDialog";
    } else if (refusal.errorCode == kAlreadyDonated) {
        message = "OtherPlayerAlreadyDonatedDialog";
        if (friendNode) {
            const auto* wanted =
                DescriptionDatabase::FindDescription<IngredientItemDescription>(friendNode->guildGiftItemId);
            const GuildGiftableDescription* giftable = GuildGiftUtils::GetGiftable(wanted);
            // Someone else has filled the request, so the local count is raised to the full
            // quantity to match. Without gift rules the quantity is unknown and the count stays.
            friendNode->guildGiftsReceived = giftable ? giftable->requestQuantity : friendNode->guildGiftsReceived;
        }
    }
    if (ServerManager* server = ServerManager::Instance()) {
        const Ptr<ServerErrorNode> shown =
            ServerManager::GetServerErrorNode(message, const_cast<ServerErrorNode*>(&refusal));
        server->ShowActionFailedDialog(shown, ServerErrorDialogMenu::ERROR_UPDATE, nullptr,
                                       /*shouldCloseOnExit=*/true, 0);
    }
}

void GuildGiftManager::FinishDonation(const LootRewards* rewards, int donated) {
    DonationFinishedEvent.Fire(rewards, donated);
}

int GuildGiftManager::GetUnseenClaimMessageCount() {
    GuildGiftItem* gift = guildGiftItem();
    return gift ? gift->GetUnseenClaimMessageCount() : 0;
}

void GuildGiftManager::SetSeenClaimMessageCount() {
    GuildGiftItem* gift = guildGiftItem();
    // Fires only when the stored value changed, so repeated calls do not make listeners refresh
    // for nothing.
    if (gift && gift->TrySetSeenClaimMessageCount()) {
        GuildGiftMessagesSeenUpdatedEvent.Fire();
    }
}

int GuildGiftManager::GetUnseenGuildMemberRequestCount(const std::vector<FriendNode*>& friendNodes) {
    GuildGiftItem* gift = guildGiftItem();
    return gift ? gift->GetUnseenGuildMemberRequestsCount(friendNodes, NowUtc()) : 0;
}

void GuildGiftManager::SetSeenGuildMemberRequestsTime(const FriendNode& friendNode) {
    GuildGiftItem* gift = guildGiftItem();
    if (gift && gift->TrySetSeenGuildMemberRequestsTime(friendNode, NowUtc())) {
        SeenGuildMemberRequestTimeUpdatedEvent.Fire();
    }
}

void GuildGiftManager::ApplyToGuild() {
    if (GuildGiftItem* gift = guildGiftItem()) {
        gift->ApplyToGuild();
    }
}

void GuildGiftManager::ResetOnJoinGuild() {
    if (GuildGiftItem* gift = guildGiftItem()) {
        gift->ResetOnJoinGuild(NowUtc());
    }
}

bool GuildGiftManager::TryResetOnJoinGuildAfterApply() {
    GuildGiftItem* gift = guildGiftItem();
    return gift && gift->TryResetOnJoinGuildAfterApply(NowUtc());
}

bool GuildGiftManager::RemoveRequestOnGuildEventEnd(int guildEventId) {
    GuildGiftItem* gift = guildGiftItem();
    return gift && gift->RemoveRequestOnGuildEventEnd(guildEventId, NowUtc());
}

void GuildGiftManager::SubscribeToMessages() {
    // The flag keeps a second call from adding a second handler. Without a player it stays false,
    // so a later call can still subscribe.
    if (LocalPlayer* player = Player(); player && !subscribedToMessages) {
        player->MessagesUpdatedEvent.Subscribe(this, &GuildGiftManager::OnMessagesUpdated);
        subscribedToMessages = true;
    }
}

void GuildGiftManager::UnsubscribeFromMessages() {
    if (LocalPlayer* player = Player(); player && subscribedToMessages) {
        player->MessagesUpdatedEvent.Unsubscribe(this, &GuildGiftManager::OnMessagesUpdated);
    }
    // Cleared even when the player is gone; otherwise SubscribeToMessages would do nothing for the
    // next one.
    subscribedToMessages = false;
}

// Passes on a message update only while units can be claimed. Listeners may hear it more than once
// for the same units.
void GuildGiftManager::OnMessagesUpdated() {
    if (CanBeClaimed()) {
        ClaimMessagesUpdatedEvent.Fire();
    }
}

void GuildGiftManager::StartRequestEndWait() {
    GuildGiftItem* gift = guildGiftItem();
    if (!gift) {
        return;
    }
    // The wait for an earlier request must not outlive it, or it would save and report at the old
    // end time. Stopping it leaves one wait, for the current window.
    requestEndWait.Stop();
    requestEndWait = StartTask(WaitForRequestEnd(gift->GetActiveCompleteTime()));
}

Task GuildGiftManager::WaitForRequestEnd(DateTime end) {
    co_await DateTimeManager::WaitUntilDateTimeUtc(end);
    if (ValidationManager* journal = ValidationManager::Instance()) {
        journal->ForceSave();
    }
    SendRequestExpiredAnalytics();
}

// Reports the end of a request once. It does not check that the window is over: callers do so, by
// finding the request inactive or by waiting for its end.
void GuildGiftManager::SendRequestExpiredAnalytics() {
    GuildGiftItem* gift = guildGiftItem();
    const IngredientItemDescription* ingredient = gift ? gift->ingredientItemDescription() : nullptr;
    if (!gift || !ingredient || !gift->ActiveAppointment().HasStarted()) {
        return;
    }
    const std::int64_t start = Utils::JsonSaveUtils::WriteDateTime(gift->GetActiveStartTime());
    // The preference holds the start time of the last request reported, which identifies it across
    // sessions. The same request compares equal and is dropped; one that started later passes.
    if (Prefs::GetLong(PrefName::AnalyticsGuildGiftExpired) >= start) {
        return;
    }
    // Written before the quantity is checked, so a request without a quantity also counts as
    // handled and is not looked at again.
    Prefs::SetValue(PrefName::AnalyticsGuildGiftExpired, start);
    const int quantity = gift->GetRequestQuantity();
    if (quantity < 1) {
        return;
    }
    // Units given but not yet claimed count as received. With a quantity of 10, 4 claimed and 3
    // waiting, this is 7, and the fulfilled value below is sent as the fraction 0.7, not as 70.
    const int received = gift->ClaimedGifts() + gift->AmountToBeClaimed();
    ZarvoAnalyticsEvent event(AnalyticsEventName::guildGiftExpire, Player());
    event.AddParam(AnalyticsEventParameter::collectibleName, ingredient->Name());
    event.AddParam(AnalyticsEventParameter::collectibleAmount, received);
    event.AddParam(AnalyticsEventParameter::guildGiftFulfilledPct, static_cast<double>(received) / quantity);
    AddGuildParams(event);
    event.Send();
}
