/*
 * Carries gifts both ways between the player and the social network. Outgoing gifts go through a
 * request dialog, and its answer decides whether the sends enter the history. Incoming gifts are
 * checked against the known descriptions and the used codes, grouped by description, and handed to
 * the replaceable GiftLogic for combining. A claim runs in a fixed order, with events, rewards and
 * answers first and the used codes last, because each step filters the gifts by validity again and
 * storing a code makes its gift invalid.
 */
#include "game/social/gifts/GiftManager.h"

#include <algorithm>
#include <map>

#include "engine/base/Log.h"
#include "game/accounts/platforms/GameUser.h"
#include "game/accounts/socialnetwork/FacebookAccess.h"
#include "game/accounts/socialnetwork/FacebookNodes.h"
#include "game/accounts/socialnetwork/FacebookSocialPlatformManager.h"
#include "game/foundation/localisation/LocalizationUtils.h"
#include "game/foundation/shell/MainController.h"
#include "game/foundation/time/DateTimeManager.h"
#include "game/foundation/utils/RandomUtils.h"
#include "game/gamedata/descriptions/DescriptionDatabase.h"
#include "game/items/LocalPlayer.h"
#include "game/items/loot/Lootable.h"
#include "game/items/rewards/Loots.h"
#include "game/quests/GameEventManager.h"
#include "game/server/requests/ServerManager.h"
#include "game/social/gifts/GiftDescription.h"
#include "game/social/gifts/GiftHistory.h"
#include "game/social/gifts/GiftLogic.h"

namespace {

constexpr const char* kDialogTitle = "Pellbrook";
constexpr const char* kInviteMessage = "InviteMessage";

GiftHistory* History() {
    LocalPlayer* player = MainController::GetLocalPlayer();
    return player ? player->giftHistory.Get() : nullptr;
}

/// Takes `count` at random from the pool, each removed once taken.
void TakeAtRandom(std::vector<Ptr<GameUser>>& pool, int count, std::vector<Ptr<GameUser>>& into) {
    for (int i = 0; i < count && !pool.empty(); ++i) {
        // The size is read anew for each pick, because the pool has shrunk by one since the last.
        const int index = Utils::RandomUtils::RangeInt(0, static_cast<int>(pool.size()));
        into.push_back(pool[index]);
        pool.erase(pool.begin() + index);
    }
}

}  // namespace

void GiftManager::OnCreated() {
    RegisterInstance();
    // A logic that was set before creation is kept.
    if (!giftLogic) {
        giftLogic = Make<DailyGiftLogic>();
    }
}

void GiftManager::OnStarted() {
    LoadGiftDescriptions();
}

void GiftManager::LoadGiftDescriptions() {
    // A flag is used instead of a test for an empty list, so a database without gifts is searched
    // only once.
    if (!descriptionsLoaded) {
        giftDescriptions = DescriptionDatabase::FindDescriptions<GiftDescription>();
        descriptionsLoaded = true;
    }
}

void GiftManager::SetLogic(Ptr<GiftLogic> logic) {
    giftLogic = std::move(logic);
}

GiftDescription* GiftManager::FindGiftDescription(int giftId) const {
    // A lookup may come before OnStarted, so the list is loaded on first use, even from a const
    // method.
    const_cast<GiftManager*>(this)->LoadGiftDescriptions();
    const auto found =
        std::ranges::find_if(giftDescriptions, [giftId](const auto& gift) { return gift->id == giftId; });
    return found == giftDescriptions.end() ? nullptr : found->Get();
}

void GiftManager::SendGift(int giftId, const std::vector<std::string>& userIds, SendCallback callback) {
    GiftDescription* gift = FindGiftDescription(giftId);
    // The callback is told of the failure at once here, while for a known gift it waits for the
    // dialog's answer.
    if (!gift) {
        Log::Warning("No gift {} to send", giftId);
        if (callback) {
            callback(false);
        }
        return;
    }
    const Ptr<GiftDescription> sent = gift;
    // The answer arrives through the lambda, possibly after this call has returned, so the ids and
    // the callback are captured by value.
    FacebookAccess::ShowRequestDialog(
        Utils::LocalizationUtils::Get(kDialogTitle), userIds, Utils::LocalizationUtils::Get(gift->messageToken), {},
        std::to_string(giftId),
        [self = Ref<GiftManager>(this), sent, giftId, userIds,
         callback = std::move(callback)](Ptr<FacebookRequestDialogResponseNode> response) {
            // A missing response counts as not sent, just like a cancelled dialog.
            const bool delivered = response && !response->cancelled;
            // The manager may be gone by the time the dialog is answered. The sends are then not
            // recorded, but the callback still learns the outcome.
            if (delivered && self) {
                // Recording waits for delivery, so a cancelled dialog does not use up the friend's
                // gift for today.
                self->RegisterSends(giftId, userIds);
                if (GameEventManager* events = GameEventManager::Instance()) {
                    events->NotifyGiftSent(nullptr, static_cast<int>(userIds.size()));
                }
            }
            if (callback) {
                callback(delivered);
            }
        },
        gift->actionType, gift->graphObjectId);
}

void GiftManager::SendGift(int giftId, const std::string& userId, SendCallback callback) {
    SendGift(giftId, std::vector<std::string>{userId}, std::move(callback));
}

void GiftManager::SendInvite(const std::string& userId, SendCallback /*callback*/) {
    FacebookAccess::ShowRequestDialog(Utils::LocalizationUtils::Get(kDialogTitle), std::vector<std::string>{userId},
                                      Utils::LocalizationUtils::Get(kInviteMessage), {}, "", nullptr);
}

bool GiftManager::CanSendTo(int giftId, const std::string& userId) const {
    // Without a logic nobody may be offered a gift.
    return giftLogic && giftLogic->CanSendTo(giftId, userId);
}

std::vector<Ptr<GameUser>> GiftManager::GetSuggestedRecipients(int giftId, int requiredPlayersAmount,
                                                               int requiredNonPlayersAmount) const {
    const MainController* controller = MainController::Instance();
    const SocialPlatformManager* network = controller ? controller->GetFacebookSocialPlatformManager() : nullptr;
    return network ? GetSuggestedRecipients(network->localGameUser->friends, giftId, requiredPlayersAmount,
                                            requiredNonPlayersAmount)
                   : std::vector<Ptr<GameUser>>();
}

std::vector<Ptr<GameUser>> GiftManager::GetSuggestedRecipients(const std::vector<Ptr<GameUser>>& friends, int giftId,
                                                               int requiredPlayersAmount,
                                                               int requiredNonPlayersAmount) const {
    std::vector<Ptr<GameUser>> players;
    std::vector<Ptr<GameUser>> nonPlayers;
    for (const Ptr<GameUser>& candidate : friends) {
        // Friends who may not be offered this gift are dropped before counting, so the shortfalls
        // below refer only to those who can really be chosen.
        if (candidate && CanSendTo(giftId, candidate->uid)) {
            (candidate->isAppUser ? players : nonPlayers).push_back(candidate);
        }
    }
    const int playerCount = static_cast<int>(players.size());
    const int nonPlayerCount = static_cast<int>(nonPlayers.size());
    // Each side's shortfall is added to the other side's demand. With 3 players and 2 non-players
    // wanted but 1 player and 10 non-players at hand, playersShort is 2 and nonPlayersShort is 0,
    // so 1 player and 2 + 2 = 4 non-players are taken, five in all.
    const int playersShort = std::max(0, requiredPlayersAmount - playerCount);
    const int nonPlayersShort = std::max(0, requiredNonPlayersAmount - nonPlayerCount);
    // The cap at the number at hand means that fewer than the wanted total come back when both
    // sides together are too small.
    const int playersToTake = std::min(requiredPlayersAmount + nonPlayersShort, playerCount);
    const int nonPlayersToTake = std::min(requiredNonPlayersAmount + playersShort, nonPlayerCount);
    std::vector<Ptr<GameUser>> chosen;
    TakeAtRandom(nonPlayers, nonPlayersToTake, chosen);
    TakeAtRandom(players, playersToTake, chosen);
    return chosen;
}

void GiftManager::CheckForGifts(SocialPlatformManager* manager, DateTime now) {
    // The wait must be exceeded: at exactly 300 seconds nothing is loaded. lastCheckTime starts at
    // the minimum date, so the first check does not have to wait.
    if ((now - lastCheckTime).TotalSeconds() > MIN_SECONDS_BETWEEN_CHECKS) {
        CheckForGiftsNow(manager, now);
    }
}

void GiftManager::CheckForGiftsNow(SocialPlatformManager* manager, DateTime now) {
    // An unready network returns before the time is noted, so the next call may try again instead
    // of waiting out the five minutes.
    if (!manager || !manager->ready()) {
        return;
    }
    lastCheckTime = now;
    manager->LoadInbox();
}

bool GiftManager::HasGifts(SocialPlatformManager* manager) const {
    // This test also guards the dereference of the gift list below.
    if (!manager || !manager->HasGifts()) {
        return false;
    }
    const std::vector<Ptr<Gift>>& gifts = *manager->localGameUser->gifts;
    // The loots are created here only to see whether anything would be paid; a claim creates its
    // own.
    for (const Ptr<LootReward>& reward : GetCombinedRewards(gifts)) {
        if (reward && reward->GetCount() >= 1) {
            return true;
        }
    }
    // Requests pay nothing, so a valid one is enough by itself to make the inbox worth opening.
    return !GetCombinedRequests(gifts).empty();
}

bool GiftManager::IsGiftInList(const Gift& gift) const {
    return FindGiftDescription(gift.itemId) != nullptr;
}

bool GiftManager::IsCodeClaimed(const std::string& code) const {
    // Without a codes item no code counts as claimed.
    const SingleUseCodesItem* codes = GetSingleUseCodesItem(GIFT_CODES_ID);
    return codes && codes->IsCodeClaimed(code);
}

bool GiftManager::IsGiftValid(const Gift& gift) const {
    // The request's own id serves as the code, so two gifts of the same kind are used up
    // separately.
    return IsGiftInList(gift) && !IsCodeClaimed(gift.id);
}

SingleUseCodesItem* GiftManager::GetSingleUseCodesItem(int codesDescriptionId) const {
    LocalPlayer* player = MainController::GetLocalPlayer();
    if (!player) {
        return nullptr;
    }
    // An item the player already owns must be found first, since it holds the codes used so far.
    // Otherwise an empty one is created and added to the player, which means that even a mere
    // validity check can change his items.
    if (auto* owned = As<SingleUseCodesItem>(player->FindItem(codesDescriptionId))) {
        return owned;
    }
    auto* description = DescriptionDatabase::FindDescription<SingleUseCodesDescription>(codesDescriptionId);
    if (!description) {
        return nullptr;
    }
    return As<SingleUseCodesItem>(player->AddItem(description->CreateItem()));
}

std::vector<Ptr<GiftCollection>> GiftManager::GetValidGiftCollections(const std::vector<Ptr<Gift>>& gifts) const {
    std::vector<Ptr<GiftCollection>> collections;
    for (const Ptr<Gift>& gift : gifts) {
        if (!gift || !IsGiftValid(*gift)) {
            continue;
        }
        GiftDescription* description = FindGiftDescription(gift->itemId);
        // A gift without a sender still gets an entry, so the length of userIds stays equal to the
        // number of gifts.
        const std::string sender = gift->sender ? gift->sender->uid : "";
        // Lookups return descriptions from one shared list, so comparing pointers is enough. Gifts
        // of kind 7 from a, kind 8 from b and kind 7 from c become two collections: 7 with a and
        // c, 8 with b.
        const auto found = std::ranges::find_if(
            collections, [description](const Ptr<GiftCollection>& each) { return each->description == description; });
        if (found == collections.end()) {
            collections.push_back(Make<GiftCollection>(description, std::vector<std::string>{sender}));
        } else {
            (*found)->userIds.push_back(sender);
        }
    }
    return collections;
}

LootRewards GiftManager::GetCombinedRewards(const std::vector<Ptr<Gift>>& gifts) const {
    LootRewards rolled;
    for (const Ptr<Gift>& gift : gifts) {
        if (!gift || !IsGiftValid(*gift)) {
            continue;
        }
        // This cannot be null, because IsGiftValid has just found the same description.
        const GiftDescription* description = FindGiftDescription(gift->itemId);
        // A gift without a loot table, or with one that names no table, pays nothing.
        const Ptr<Loots> loots =
            description->IsRequest() || !description->lootable ? nullptr : description->lootable->CreateLoots();
        if (loots) {
            rolled.insert(rolled.end(), loots->rewards.begin(), loots->rewards.end());
        }
    }
    // Without a logic the rewards are returned as rolled, with nothing merged.
    return giftLogic ? giftLogic->GetCombinedRewards(rolled) : rolled;
}

std::vector<Ptr<GiftCollection>> GiftManager::GetCombinedRequests(const std::vector<Ptr<Gift>>& gifts) const {
    std::vector<Ptr<GiftCollection>> requests;
    for (const Ptr<GiftCollection>& collection : GetValidGiftCollections(gifts)) {
        // Grouping keeps one sender per gift; the logic then reduces them to one per requester.
        if (collection->description->IsRequest()) {
            requests.push_back(collection);
        }
    }
    return giftLogic ? giftLogic->GetCombinedRequests(requests) : requests;
}

void GiftManager::ClaimGifts(SocialPlatformManager* manager, const std::vector<Ptr<Gift>>& gifts, bool isSendEnabled) {
    // The manager's own list may be the one given, and the deletion empties it.
    const std::vector<Ptr<Gift>> claimed = gifts;
    if (GameEventManager* events = GameEventManager::Instance()) {
        // The count must be taken before StoreUsageAndDelete, after which these gifts are no
        // longer valid. Two gifts of one kind make one event with the count 2.
        for (const Ptr<GiftCollection>& collection : GetValidGiftCollections(claimed)) {
            if (!collection->description->IsRequest()) {
                events->NotifyGiftAccepted(nullptr, static_cast<int>(collection->userIds.size()));
            }
        }
    }
    // Paying and answering both skip gifts with used codes, so they too must precede the storing
    // of the codes.
    GetRewards(claimed);
    if (isSendEnabled) {
        FulfillRequests(claimed);
    }
    StoreUsageAndDelete(manager, claimed);
}

void GiftManager::GetRewards(const std::vector<Ptr<Gift>>& gifts) {
    LocalPlayer* player = MainController::GetLocalPlayer();
    if (!player) {
        return;
    }
    for (const Ptr<LootReward>& reward : GetCombinedRewards(gifts)) {
        // Validity is asked for this player just before crediting, and a reward that fails is
        // skipped without stopping the rest.
        if (reward && reward->IsValid(*player)) {
            reward->AddToPlayer(*player);
        }
    }
}

void GiftManager::FulfillRequests(const std::vector<Ptr<Gift>>& gifts) {
    for (const Ptr<GiftCollection>& request : GetCombinedRequests(gifts)) {
        // Each kind of request gets its own dialog addressed to all its requesters, and a
        // delivered answer is recorded as a send like any other.
        SendGift(request->description->requestItemId, request->userIds, nullptr);
    }
}

void GiftManager::StoreUsageAndDelete(SocialPlatformManager* manager, const std::vector<Ptr<Gift>>& gifts) {
    std::vector<std::string> used;
    for (const Ptr<Gift>& gift : gifts) {
        // The ids are collected before the first is stored, because StoreUsage changes what
        // IsGiftValid answers.
        if (gift && IsGiftValid(*gift)) {
            used.push_back(gift->id);
        }
    }
    for (const std::string& code : used) {
        StoreUsage(code);
    }
    if (manager) {
        // The codes are already stored by now, so a gift that still turns up in the inbox
        // afterwards is refused as long as its code is remembered.
        manager->DeleteGifts(gifts);
    }
    if (MainController* controller = MainController::Instance()) {
        // Saving comes after the rewards and the codes, so that one save holds both.
        controller->SaveGame();
    }
    // Nothing of a claim is journalled, so only the player's whole record keeps it.
    ServerManager::UnjournalledChangeEvent().Fire();
}

void GiftManager::StoreUsage(const std::string& code) {
    if (SingleUseCodesItem* codes = GetSingleUseCodesItem(GIFT_CODES_ID)) {
        codes->AddCode(code);
    }
    if (GiftHistory* history = History()) {
        // Called once per code, so giftsClaimedToday counts answered requests as well as paying
        // gifts.
        history->RegisterClaim(NowUtc());
    }
}

void GiftManager::RegisterSends(int giftId, const std::vector<std::string>& userIds) {
    GiftHistory* history = History();
    if (!history) {
        return;
    }
    // One time serves the whole batch, so midnight cannot fall between two friends and clear the
    // sends just recorded.
    const DateTime now = NowUtc();
    for (const std::string& userId : userIds) {
        history->RegisterSend(now, giftId, userId);
    }
}
