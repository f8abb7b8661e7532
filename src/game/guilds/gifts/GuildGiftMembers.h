#pragma once

#include <vector>

#include "engine/base/Handles.h"

class FriendNode;

namespace GuildGiftMembers {

/// The player-info records that the cache holds of the player's club mates, without the player; empty outside a club.
std::vector<Ptr<FriendNode>> CachedClubMates();

}  // namespace GuildGiftMembers
