/*
 * Gathers the ids of everyone in the player's club, drops the player's own and looks the rest up
 * in the player-info cache. Without a club, a user manager or a cache, the result is an empty
 * list.
 */
#include "game/guilds/gifts/GuildGiftMembers.h"

#include <algorithm>
#include <string>

#include "game/accounts/PlayerInfoCache.h"
#include "game/foundation/shell/MainController.h"
#include "game/guilds/GuildManager.h"
#include "game/items/LocalPlayer.h"
#include "game/server/login/UserManager.h"
#include "game/server/records/FriendNodes.h"

std::vector<Ptr<FriendNode>> GuildGiftMembers::CachedClubMates() {
    const GuildManager* guilds = GuildManager::Instance();
    const Guild* guild = guilds ? guilds->PlayerGuild() : nullptr;
    UserManager* users = UserManager::Instance();
    const PlayerInfoCache* cache = users ? users->GetPlayerInfoCache() : nullptr;
    const LocalPlayer* player = MainController::GetLocalPlayer();
    if (!guild || !cache) {
        return {};
    }
    std::vector<std::string> ids = guild->GetAllPlayerIds();
    std::erase(ids, player ? player->userId : std::string());
    std::erase(ids, std::string());
    // A player alone in his club leaves no ids, so the cache isn't asked.
    if (ids.empty()) {
        return {};
    }
    return cache->GetPlayers(ids);
}
