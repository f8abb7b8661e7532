#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/base/DateTime.h"
#include "engine/base/Json.h"

namespace Backend {

struct NeighbourTurn;

/// What a player's town asks his friends to help with now, read from his record as the game wrote it. A message names
/// what it helped, as the game's own help does, so the game takes it in as if a friend had come by.
namespace NeighbourHelp {

struct Wanted {
    /// The message that the help leaves, but for its "helperId".
    JsonValue message;
    /// Who has helped with it already.
    std::vector<std::string> helpers;
};

/// By the building's item id, how many friends may help it while it works: one for each of its bonuses.
std::map<int, int> HelpSlots();

/// Each working functional building with a free slot.
std::vector<Wanted> WantedBuildings(const JsonValue& record, const std::map<int, int>& slots, DateTime now);
/// Each line of the truck's order in town that has asked for help and has none.
std::vector<Wanted> WantedLines(const JsonValue& record, DateTime now);

/// The deeds: a neighbour who has not yet helped there helps one of them, chosen by the turn's chance.
bool HelpABuilding(NeighbourTurn& turn);
bool HelpTheTruck(NeighbourTurn& turn);

}  // namespace NeighbourHelp

}  // namespace Backend
