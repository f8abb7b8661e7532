#pragma once

#include "backend/neighbours/NeighbourDeeds.h"

namespace Backend {

/// A product that a player makes with another player's help earns that helper a help message, which his mailbox turns
/// into help points; claiming them drops his messages of that kind. Another player leaves him one such message at a
/// time, and none once as many wait as his next claim can pay for. A neighbour asks a player for such help now and
/// then, as a friend would.
void RegisterSocialProductHelp();

/// The neighbour's deed: a neighbour whom the player's workstation offers as a helper asks him for a favour, which
/// leaves one help message, while the player is past the level at which the mailbox takes help and fewer than three
/// of them wait.
bool AskForAFavour(NeighbourTurn& turn);

}  // namespace Backend
