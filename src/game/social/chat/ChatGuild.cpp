#include "game/social/chat/ChatGuild.h"

// TODO(guilds): answer from GuildManager (playerGuild, its channel and summary, hasGotPlayerGuildInfo,
// GetPlayerGuildInfo); until the clubs are there the player is known to be in none.
namespace ChatGuild {

std::optional<std::string> PlayerChannel() {
    return std::nullopt;
}

bool HasGotPlayerGuildInfo() {
    return true;
}

void RequestPlayerGuildInfo() {}

int GuildApplicationCount() {
    return 0;
}

OptionalText MemberRankName(const std::string& /*userId*/) {
    return std::nullopt;
}

}  // namespace ChatGuild
