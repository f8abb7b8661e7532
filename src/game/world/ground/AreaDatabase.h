/*
 * Declares tagged grid rectangles and a database that keeps all of them, plus the subset tagged
 * Default. Both lists are filled on construction, while the grid bounds are worked out from the
 * full list on each call.
 */
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/EnumNames.h"
#include "game/gamedata/descriptions/Database.h"
#include "game/gamedata/descriptions/Description.h"
#include "game/world/ground/GridRect.h"

// AreaDatabase compares these names with the tags in the data, so renaming one changes which areas
// it finds.
NAMED_ENUM(AreaTag, Town, Default);

/// <area>: a tagged rectangle of the grid.
class AreaDescription : public Description {
public:
    void DeclareFields(XmlFields& fields) override;

    bool HasTag(std::string_view tag) const;
    // Local positions count from the area's own corner: with bounds at (10, 20), local (2, 3)
    // becomes (12, 23).
    GridPosition ToWorldGridPosition(GridPosition local) const { return local + bounds.Position(); }

    GridRect bounds{0, 0, 1, 1};
    std::vector<std::string> tags;
};

/// The areas of the game data, which together fix the size of the grid.
class AreaDatabase : public Database {
public:
    using Areas = std::vector<Ptr<AreaDescription>>;

    AreaDatabase();
    static AreaDatabase& Instance() { return GetInstance<AreaDatabase>(); }

    const Areas& AreaDescriptions() const { return areaDescriptions; }
    const Areas& DefaultAreaDescriptions() const { return defaultAreaDescriptions; }
    Areas FindAreaDescriptionsWithTag(AreaTag tag) const;
    AreaDescription* FindAreaDescriptionWithTag(AreaTag tag) const;
    Areas FindAdjacentAreas(const AreaDescription& area, std::string_view tag) const;

    GridRect CalculateGridBounds() const { return CalculateGridBoundsForAreas(areaDescriptions); }
    static GridRect CalculateGridBoundsForAreas(const Areas& areas);

private:
    Areas areaDescriptions;
    // Must stay below areaDescriptions: members are initialised in the order of declaration, and
    // this list is filtered from that one.
    Areas defaultAreaDescriptions;
};
