/*
 * Keeps two badge counts for the club's gifts up to date. While enabled, each counter listens to
 * the managers whose data it depends on, and each event leads to a full Recount instead of an
 * adjustment, so a repeated event cannot count twice. OnDisabled undoes the subscriptions. A
 * manager that does not exist is passed over.
 */
#include "game/guilds/gifts/GuildGiftCounters.h"

#include "game/accounts/PlayerInfoCache.h"
#include "game/guilds/GuildManager.h"
#include "game/guilds/gifts/GuildGiftManager.h"
#include "game/guilds/gifts/GuildGiftMembers.h"
#include "game/server/login/UserManager.h"

void UnseenGuildGiftIngredientReceivedCounter::OnEnableAfterStart() {
    if (GuildGiftManager* gifts = GuildGiftManager::Instance()) {
        gifts->ClaimMessagesUpdatedEvent.Subscribe(this, &UnseenGuildGiftIngredientReceivedCounter::Recount);
        gifts->GuildGiftMessagesSeenUpdatedEvent.Subscribe(this, &UnseenGuildGiftIngredientReceivedCounter::Recount);
    }
    // Takes in what changed while the counter was disabled and not listening.
    Recount();
}

void UnseenGuildGiftIngredientReceivedCounter::OnDisabled() {
    if (GuildGiftManager* gifts = GuildGiftManager::Instance()) {
        gifts->ClaimMessagesUpdatedEvent.UnsubscribeAll(this);
        gifts->GuildGiftMessagesSeenUpdatedEvent.UnsubscribeAll(this);
    }
}

void UnseenGuildGiftIngredientReceivedCounter::Recount() {
    GuildGiftManager* gifts = GuildGiftManager::Instance();
    SetCount(gifts ? gifts->GetUnseenClaimMessageCount() : 0);
}

// The count depends on three sources: the mates' player info, the player's own membership and the
// last request time seen.
void UnseenGuildGiftRequestCounter::OnEnableAfterStart() {
    if (UserManager* users = UserManager::Instance()) {
        users->playerInfoUpdatedEvent.Subscribe(this, &UnseenGuildGiftRequestCounter::OnPlayerInfoUpdated);
    }
    if (GuildManager* guilds = GuildManager::Instance()) {
        guilds->playerGuildMemberUpdatedEvent.Subscribe(this, &UnseenGuildGiftRequestCounter::Recount);
    }
    if (GuildGiftManager* gifts = GuildGiftManager::Instance()) {
        gifts->SeenGuildMemberRequestTimeUpdatedEvent.Subscribe(this, &UnseenGuildGiftRequestCounter::Recount);
    }
    Recount();
}

void UnseenGuildGiftRequestCounter::OnDisabled() {
    if (UserManager* users = UserManager::Instance()) {
        users->playerInfoUpdatedEvent.UnsubscribeAll(this);
    }
    if (GuildManager* guilds = GuildManager::Instance()) {
        guilds->playerGuildMemberUpdatedEvent.UnsubscribeAll(this);
    }
    if (GuildGiftManager* gifts = GuildGiftManager::Instance()) {
        gifts->SeenGuildMemberRequestTimeUpdatedEvent.UnsubscribeAll(this);
    }
}

// The updated players are ignored, since Recount reads all the club mates from the cache anew.
void UnseenGuildGiftRequestCounter::OnPlayerInfoUpdated(const std::vector<Ptr<FriendNode>>& /*players*/) {
    Recount();
}

void UnseenGuildGiftRequestCounter::Recount() {
    GuildGiftManager* gifts = GuildGiftManager::Instance();
    // Held for the whole method, since the raw pointers in nodes below own nothing.
    const std::vector<Ptr<FriendNode>> members = GuildGiftMembers::CachedClubMates();
    if (!gifts || members.empty()) {
        SetCount(0);
        return;
    }
    const std::vector<FriendNode*> nodes(members.begin(), members.end());
    SetCount(gifts->GetUnseenGuildMemberRequestCount(nodes));
}
