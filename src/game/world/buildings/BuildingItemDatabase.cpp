/*
 * Fetches the building descriptions once, on construction, and filters them on request.
 */
#include "game/world/buildings/BuildingItemDatabase.h"

#include "game/gamedata/descriptions/DescriptionDatabase.h"
#include "game/world/buildings/BuildingItemDescription.h"

BuildingItemDatabase::BuildingItemDatabase()
    : descriptions(DescriptionDatabase::FindDescriptions<BuildingItemDescription>()) {}

std::vector<Ptr<BuildingItemDescription>> BuildingItemDatabase::FindBuildingItemDescriptions(
    const std::function<bool(BuildingItemDescription&)>& test) const {
    // Works on a copy, so the database's own list stays whole and the matches keep its order.
    std::vector<Ptr<BuildingItemDescription>> found = descriptions;
    std::erase_if(found, [&](BuildingItemDescription* description) { return !test(*description); });
    return found;
}
