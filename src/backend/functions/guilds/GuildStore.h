#pragma once

// The clubs of the shared store, as the game reads them: one club is a GuildNode, with its leader, managers and
// members listed by rank.

#include <optional>
#include <string>
#include <vector>

#include "backend/store/Clubs.h"
#include "engine/base/Json.h"

namespace Backend {

class Store;

namespace Guilds {

/// Every club, oldest first.
std::vector<Club> All(Store& store);
std::optional<Club> ClubOf(Store& store, const std::string& userId);
/// The leader, the managers and the members.
std::vector<std::string> People(Store& store, const std::string& clubId);
int SizeOf(Store& store, const std::string& clubId);
/// 0 for someone who is not in the club.
int RankOf(Store& store, const std::string& clubId, const std::string& userId);
/// What anybody may see of a club.
JsonValue Summary(Store& store, const Club& club);
/// The player's own club, with its chat channel.
JsonValue OwnGuild(Store& store, const Club& club);

}  // namespace Guilds
}  // namespace Backend
