/*
 * Collects the user ids of a leaderboard's rows and asks the user manager for their details only
 * when its cache reports some of them invalidated.
 */
#include "game/events/EventPlayersInfo.h"

#include <utility>

#include "game/accounts/PlayerInfoCache.h"
#include "game/foundation/shell/MainController.h"
#include "game/foundation/time/DateTimeManager.h"
#include "game/items/LocalPlayer.h"
#include "game/server/login/UserManager.h"
#include "game/server/records/TimedEventNodes.h"
#include "game/server/requests/ServerRequest.h"

Ptr<ServerRequest> LoadEventPlayersInfo(const std::vector<Ptr<LeaderboardScoreNode>>& scores,
                                        std::function<void()> loaded) {
    const LocalPlayer* player = MainController::GetLocalPlayer();
    UserManager::Ids ids;
    for (const LeaderboardScoreNode* score : scores) {
        // Rows that are null or have no user id are passed over, as is the local player; without a
        // local player all ids are kept.
        if (score && score->userId && (!player || *score->userId != player->userId)) {
            ids.push_back(*score->userId);
        }
    }
    UserManager* users = UserManager::Instance();
    const PlayerInfoCache* cache = users ? users->GetPlayerInfoCache() : nullptr;
    if (!users || !cache || !cache->HasInvalidatedUserIds(ids, NowUtc())) {
        // Here `loaded` runs before the function returns, so the caller must be ready for it
        // before calling.
        loaded();
        return nullptr;
    }
    // The callback is kept by the request, so the caller's own object is not; `loaded` guards it.
    const Ptr<ServerRequest> request = users->GetPlayersInfo(
        ids, [loaded](const UserManager::Players& /*players*/) { loaded(); }, true);
    // Without a request no answer will come, so the callback has to run here or the caller would
    // wait forever.
    if (!request) {
        loaded();
    }
    return request;
}
