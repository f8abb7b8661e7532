#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/base/DateTime.h"

class PlayerInfoCache;

/// Which of the players that a screen shows to ask the server for again while the screen stays open: those whose
/// record is missing or as old as the server setting `pollPlayersInfoDuration`, so that what changed, such as a name
/// first chosen or a level gained, shows within that period. A player who was asked for and did not come (one whom the
/// server does not know) is asked for again a period later, not at every look.
class StalePlayers {
public:
    /// Those of the ids to ask for now, in their order. They count as asked for at `now`.
    std::vector<std::string> TakeDue(const PlayerInfoCache& cache, const std::vector<std::string>& userIds,
                                     DateTime now);

private:
    std::map<std::string, DateTime> askedAt;
};
