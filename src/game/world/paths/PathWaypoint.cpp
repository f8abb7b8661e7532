/*
 * Answers questions about one waypoint: the cell it stands on, the tags it carries and the points
 * it links to.
 */
#include "game/world/paths/PathWaypoint.h"

#include <algorithm>

#include "engine/templates/Fields.h"

GridPosition PathWaypoint::GetGridPosition() const {
    return GridPosition::Under(Object()->Position());
}

bool PathWaypoint::ContainsTags(const std::vector<std::string_view>& wanted) const {
    // An empty list of wanted tags matches any waypoint.
    return std::ranges::all_of(wanted,
                               [&](std::string_view tag) { return tag.empty() || std::ranges::count(tags, tag) > 0; });
}

bool PathWaypoint::ContainsLinkedPoint(const PathWaypoint* waypoint) const {
    // Looks only at this waypoint's own list; a link held by the other end does not count.
    return std::ranges::count(linkedPoints, waypoint, &Ref<PathWaypoint>::Get) > 0;
}

void PathWaypoint::DeclareFields(Fields& fields) {
    fields.Add("tags", tags);
    fields.Add("linkedPoints", linkedPoints);
}
