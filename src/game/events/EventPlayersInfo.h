#pragma once

#include <functional>
#include <vector>

#include "engine/base/Handles.h"

class LeaderboardScoreNode;
class ServerRequest;

/// Makes sure that the names and pictures of a leaderboard's players are at hand before it is shown: when the player
/// info cache holds all of them but the local player fresh, `loaded` runs at once and no request is returned;
/// otherwise it runs when the answer to the returned request comes, which the caller may cancel.
Ptr<ServerRequest> LoadEventPlayersInfo(const std::vector<Ptr<LeaderboardScoreNode>>& scores,
                                        std::function<void()> loaded);
