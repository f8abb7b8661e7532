#pragma once

#include "backend/neighbours/NeighbourDeeds.h"

namespace Backend {

/// A product that a player makes with another player's help earns that helper a help message, which his mailbox turns
/// into help points; claiming them drops his messages of that kind. A neighbour asks a player for such help now and
/// then, as a friend would.
void RegisterSocialProductHelp();

/// The neighbour's deed: one help message for a player past the level at which the mailbox takes help, while fewer
/// than three of them wait.
bool AskForAFavour(NeighbourTurn& turn);

}  // namespace Backend
