#pragma once

#include <optional>
#include <string>

#include "engine/base/DateTime.h"

class RandomStream;

namespace Backend {

struct NeighbourHour;
class Store;

/// What the neighbours write in their own club's chat: a few lines a day, from the texts in assets/text/ of the club's
/// language, as a member's line arrives.
namespace NeighbourLines {

enum class Kind { Greeting, AskForHelp, Thanks, Cheer };

/// One of the texts of that kind in the language, picked by the chance; none when the language has none.
std::optional<std::string> Pick(const std::string& language, Kind kind, RandomStream& random);

/// A line of that kind from the neighbour in his club's channel, in the club's language. Nothing when he is in no
/// club: a neighbour writes only where he is a member. True when he wrote it.
bool Say(Store& store, const std::string& neighbour, Kind kind, RandomStream& random, DateTime now);

/// The work of his hour: now and then he greets his club, and cheers it on while its club event goes on.
void Chat(NeighbourHour& hour);

}  // namespace NeighbourLines

}  // namespace Backend
