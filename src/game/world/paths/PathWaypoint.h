#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/DateTime.h"
#include "engine/scene/Component.h"
#include "game/world/ground/GridPosition.h"

/// A point of the pedestrians' network. The straight line to each linked point can be walked on.
class PathWaypoint : public Component {
public:
    GridPosition GetGridPosition() const;
    bool ContainsTags(const std::vector<std::string_view>& wanted) const;
    bool ContainsLinkedPoint(const PathWaypoint* waypoint) const;

    void DeclareFields(Fields& fields) override;

    std::vector<std::string> tags;
    std::vector<Ref<PathWaypoint>> linkedPoints;
    DateTime lastUsedTime;
};
