#pragma once

#include <vector>

#include "game/foundation/utils/SingletonBehaviour.h"

class FriendNode;
class ServerRequest;

/// Has a few strangers stroll past the player's own world, as soon as he is ready for company.
class VisitorManager : public Utils::SingletonBehaviour<VisitorManager> {
public:
    static constexpr int NUMBER_OF_RANDOM_PLAYERS = 2;

    /// False, and nothing is asked, while visitors may not appear or the game is not logged in.
    bool TryGetRandomPlayers();

    void OnStarted() override;
    void OnDestroyed() override;

private:
    void OnLevelUpdated();
    void OnRandomPlayers(const std::vector<Ptr<FriendNode>>* players);

    Ptr<ServerRequest> getRandomVisitorsRequest;
};
