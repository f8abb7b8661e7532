/*
 * Gives shared access, through Instance, to one list of building descriptions that is filled by
 * the constructor. Callers can read the whole list by reference or ask for a filtered copy that is
 * theirs to change.
 */
#pragma once

#include <functional>
#include <vector>

#include "game/gamedata/descriptions/Database.h"

class BuildingItemDescription;

/// Every kind of building, in the order of the game data.
class BuildingItemDatabase : public Database {
public:
    BuildingItemDatabase();

    static BuildingItemDatabase& Instance() { return GetInstance<BuildingItemDatabase>(); }

    const std::vector<Ptr<BuildingItemDescription>>& BuildingItemDescriptions() const { return descriptions; }
    std::vector<Ptr<BuildingItemDescription>> FindBuildingItemDescriptions(
        const std::function<bool(BuildingItemDescription&)>& test) const;

private:
    std::vector<Ptr<BuildingItemDescription>> descriptions;
};
