#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "game/foundation/utils/SingletonBehaviour.h"
#include "game/world/paths/PathWaypoint.h"

/// Hands out the waypoints below it by their tags, and marks the lines between them walkable.
class PedestrianWaypointsManager : public Utils::SingletonBehaviour<PedestrianWaypointsManager> {
public:
    static constexpr std::string_view TAG_PAVEMENT = "pavement";
    static constexpr std::string_view TAG_SPAWN = "spawn";
    static constexpr std::string_view TAG_FRIEND_CHARACTER_SPAWN = "friendCharacterSpawn";
    static constexpr std::string_view TAG_FRIEND_VISITING_SPAWN = "friendVisitingSpawn";

    /// Those that carry every tag, in scene order. An empty tag asks for nothing.
    std::vector<PathWaypoint*> FindWaypoints(std::string_view tag);
    std::vector<PathWaypoint*> FindWaypoints(const std::vector<std::string_view>& tags);

    /// Prefers one that was not yet handed out in this frame. Null when there is none.
    PathWaypoint* UseRandomWaypoint(const std::vector<PathWaypoint*>& choice);
    PathWaypoint* UseRandomWaypoint(std::string_view tag);
    PathWaypoint* UseRandomWaypoint(const std::vector<std::string_view>& tags);

    PathWaypoint* GetVisitingSpawnWaypoint();
    PathWaypoint* GetRandomFriendCharacterSpawnWaypoint();
    PathWaypoint* UseRandomPavementSpawnWaypoint();

    void OnStarted() override;

private:
    const std::vector<Ref<PathWaypoint>>& Waypoints();

    std::optional<std::vector<Ref<PathWaypoint>>> waypoints;
};
