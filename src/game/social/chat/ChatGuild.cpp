#include "game/social/chat/ChatGuild.h"

#include "game/guilds/GuildManager.h"

namespace ChatGuild {

std::optional<std::string> PlayerChannel() {
    const GuildManager* guilds = GuildManager::Instance();
    const Guild* guild = guilds ? guilds->PlayerGuild() : nullptr;
    return guild ? std::optional<std::string>(guild->channel) : std::nullopt;
}

bool HasGotPlayerGuildInfo() {
    const GuildManager* guilds = GuildManager::Instance();
    return !guilds || guilds->HasGotPlayerGuildInfo();
}

void RequestPlayerGuildInfo() {
    GuildManager* guilds = GuildManager::Instance();
    if (guilds && !guilds->IsGettingPlayerGuildInfo()) {
        guilds->GetPlayerGuildInfo();
    }
}

int GuildApplicationCount() {
    const GuildManager* guilds = GuildManager::Instance();
    return guilds ? static_cast<int>(guilds->GuildApplications().size()) : 0;
}

OptionalText MemberRankName(const std::string& userId) {
    const GuildManager* guilds = GuildManager::Instance();
    const Guild* guild = guilds ? guilds->PlayerGuild() : nullptr;
    if (!guild || !guild->GetPlayerRankType(userId)) {
        return std::nullopt;
    }
    // TODO(guilds): the rank's display name, from GuildMemberRankTypeUtils::GetGuildMemberRankTypeName.
    return std::nullopt;
}

}  // namespace ChatGuild
