#pragma once

// The clubs as the server keeps them: one document a club, in the form of a GuildNode, and who belongs where.

#include <optional>
#include <string>
#include <vector>

#include "engine/base/Json.h"

namespace Backend {

class Store;

namespace Guilds {

/// The id of the club that the player is in.
std::optional<std::string> GuildIdOf(Store& store, const std::string& userId);
/// Null when there is none.
JsonValue Find(Store& store, const std::string& guildId);
/// In the order of their ids.
std::vector<JsonValue> All(Store& store);
/// Also files each of its people under it, and forgets those who left.
void Save(Store& store, const JsonValue& guild);
void Disband(Store& store, const JsonValue& guild);

/// The leader, the managers and the members.
std::vector<std::string> People(const JsonValue& guild);
/// 1000, 100, 10, or 0 for someone who is not in it.
int RankOf(const JsonValue& guild, const std::string& userId);

/// The chat channel of a club, and whether someone may read and post there: only its people may.
std::string ChannelOf(const std::string& guildId);
bool MayUseChannel(Store& store, const std::string& channel, const std::string& userId);

}  // namespace Guilds
}  // namespace Backend
