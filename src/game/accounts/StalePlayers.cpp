/*
 * Narrows the cache's invalidated ids to those not asked for within the period, and stamps the
 * ones it returns.
 */
#include "game/accounts/StalePlayers.h"

#include <algorithm>

#include "game/accounts/PlayerInfoCache.h"
#include "game/server/ServerSettings.h"

std::vector<std::string> StalePlayers::TakeDue(const PlayerInfoCache& cache, const std::vector<std::string>& userIds,
                                               DateTime now) {
    const double period = ServerSettings().pollPlayersInfoDuration;
    std::vector<std::string> due = cache.GetInvalidatedUserIds(userIds, now);
    // With a period of 60 seconds, a missing player asked for at 0 is held back at 59 and due
    // again at 60.
    std::erase_if(due, [&](const std::string& id) {
        const auto asked = askedAt.find(id);
        return asked != askedAt.end() && (now - asked->second).TotalSeconds() < period;
    });
    for (const std::string& id : due) {
        askedAt[id] = now;
    }
    return due;
}
