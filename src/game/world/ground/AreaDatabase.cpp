/*
 * Reads tagged rectangles from the game data and finds them by tag or adjacency, or the box around
 * them. The constructor fetches the full list and then filters it for the Default tag; the
 * searches scan that full list anew on each call.
 */
#include "game/world/ground/AreaDatabase.h"

#include <algorithm>
#include <iterator>

#include "game/gamedata/descriptions/DescriptionDatabase.h"
#include "game/gamedata/descriptions/XmlFields.h"

void AreaDescription::DeclareFields(XmlFields& fields) {
    Description::DeclareFields(fields);
    fields.Attribute("x", bounds.x);
    fields.Attribute("y", bounds.y);
    // An area that gives no width or height is one cell long in that direction.
    fields.Attribute("width", bounds.width, 1);
    fields.Attribute("height", bounds.height, 1);
    fields.ChildTexts("tag", tags);
}

bool AreaDescription::HasTag(std::string_view tag) const {
    return std::ranges::count(tags, tag) > 0;
}

AreaDatabase::AreaDatabase()
    : areaDescriptions(DescriptionDatabase::FindDescriptions<AreaDescription>()),
      defaultAreaDescriptions(FindAreaDescriptionsWithTag(AreaTag::Default)) {}

AreaDatabase::Areas AreaDatabase::FindAreaDescriptionsWithTag(AreaTag tag) const {
    Areas found;
    std::ranges::copy_if(areaDescriptions, std::back_inserter(found),
                         [name = EnumName(tag)](const AreaDescription* area) { return area->HasTag(name); });
    return found;
}

// When several areas carry the tag, the first in the list wins; when none does, the result is
// null.
AreaDescription* AreaDatabase::FindAreaDescriptionWithTag(AreaTag tag) const {
    const Areas found = FindAreaDescriptionsWithTag(tag);
    return found.empty() ? nullptr : found.front().Get();
}

AreaDatabase::Areas AreaDatabase::FindAdjacentAreas(const AreaDescription& area, std::string_view tag) const {
    Areas found;
    std::ranges::copy_if(areaDescriptions, std::back_inserter(found), [&](const AreaDescription* other) {
        return other != &area && other->HasTag(tag) && other->bounds.IsAdjacentTo(area.bounds);
    });
    return found;
}

GridRect AreaDatabase::CalculateGridBoundsForAreas(const Areas& areas) {
    // Starting from the first area keeps the box to the areas alone: x from 10 to 15 and from 20
    // to 25 give 10 to 25. An empty list gives a default GridRect.
    GridRect bounds = areas.empty() ? GridRect() : areas.front()->bounds;
    for (const AreaDescription* area : areas) {
        bounds.Encapsulate(area->bounds);
    }
    return bounds;
}
