/*
 * Opens the ground between linked waypoints at start and then picks waypoints by tag. Every lookup
 * goes through Waypoints, which gathers the children once and keeps the list. The random picks
 * stamp lastUsedTime on the chosen waypoint, so requests with different tags also steer clear of
 * each other's choices.
 */
#include "game/world/paths/PedestrianWaypointsManager.h"

#include <algorithm>
#include <cstdlib>

#include "engine/scene/SceneObject.h"
#include "game/foundation/time/DateTimeManager.h"
#include "game/foundation/utils/RandomUtils.h"
#include "game/world/ground/GameGrid.h"

namespace {

// Takes one step per cell along the longer axis and rounds to the nearest cell. From (0, 0) to (3,
// 1) it marks (0, 0), (1, 0), (2, 1) and (3, 1).
void MarkSegmentWalkable(GridPosition from, GridPosition to) {
    const GridPosition span = to - from;
    const int steps = std::max(std::abs(span.x), std::abs(span.y));
    // The minimum of 1 avoids dividing by zero when both ends share a cell, which is still marked.
    const Vec2 stride = Vec2(span.ToVector()) / static_cast<float>(std::max(steps, 1));
    for (int step = 0; step <= steps; ++step) {
        const Vec2 offset = stride * static_cast<float>(step);
        GameGrid::SetWalkable(from + GridPosition{RoundToInt(offset.x), RoundToInt(offset.y)}, true);
    }
}

}  // namespace

void PedestrianWaypointsManager::OnStarted() {
    for (const PathWaypoint* waypoint : Waypoints()) {
        for (const PathWaypoint* linked : waypoint->linkedPoints) {
            // A link listed at one end is enough to open the ground.
            MarkSegmentWalkable(waypoint->GetGridPosition(), linked->GetGridPosition());
        }
    }
}

const std::vector<Ref<PathWaypoint>>& PedestrianWaypointsManager::Waypoints() {
    // The optional tells a list not yet gathered from an empty one. Waypoints added below the
    // object after the first call are not picked up.
    if (!waypoints) {
        const std::vector<PathWaypoint*> found = Object()->GetAllInChildren<PathWaypoint>();
        waypoints.emplace(found.begin(), found.end());
    }
    return *waypoints;
}

std::vector<PathWaypoint*> PedestrianWaypointsManager::FindWaypoints(std::string_view tag) {
    return FindWaypoints(std::vector{tag});
}

std::vector<PathWaypoint*> PedestrianWaypointsManager::FindWaypoints(const std::vector<std::string_view>& tags) {
    std::vector<PathWaypoint*> found;
    for (PathWaypoint* waypoint : Waypoints()) {
        if (waypoint && waypoint->ContainsTags(tags)) {
            found.push_back(waypoint);
        }
    }
    return found;
}

PathWaypoint* PedestrianWaypointsManager::UseRandomWaypoint(const std::vector<PathWaypoint*>& choice) {
    const DateTime now = NowUtc();
    std::vector<PathWaypoint*> unused = choice;
    std::erase_if(unused, [&](const PathWaypoint* waypoint) { return waypoint->lastUsedTime >= now; });
    // When all candidates already carry the current time, the full choice is used again. With two
    // candidates, two calls at the same time give different ones, and a third may give either.
    PathWaypoint* chosen = Utils::RandomUtils::PickRandom(unused.empty() ? choice : unused);
    if (chosen) {
        chosen->lastUsedTime = now;
    }
    return chosen;
}

PathWaypoint* PedestrianWaypointsManager::UseRandomWaypoint(std::string_view tag) {
    return UseRandomWaypoint(FindWaypoints(tag));
}

PathWaypoint* PedestrianWaypointsManager::UseRandomWaypoint(const std::vector<std::string_view>& tags) {
    return UseRandomWaypoint(FindWaypoints(tags));
}

// Takes the first match without stamping it, so repeated calls give the same waypoint while the
// tags stay as they are.
PathWaypoint* PedestrianWaypointsManager::GetVisitingSpawnWaypoint() {
    const std::vector<PathWaypoint*> found = FindWaypoints(TAG_FRIEND_VISITING_SPAWN);
    return found.empty() ? nullptr : found.front();
}

PathWaypoint* PedestrianWaypointsManager::GetRandomFriendCharacterSpawnWaypoint() {
    return UseRandomWaypoint(TAG_FRIEND_CHARACTER_SPAWN);
}

PathWaypoint* PedestrianWaypointsManager::UseRandomPavementSpawnWaypoint() {
    // One waypoint has to carry both tags.
    return UseRandomWaypoint(std::vector{TAG_SPAWN, TAG_PAVEMENT});
}
