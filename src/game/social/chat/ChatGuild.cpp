/*
 * Answers the chat's questions about the player's club out of the guild manager, and swaps the
 * chat for the guild menu when asked. The queries look the manager up anew on each call and accept
 * that it, or the club, may be absent: they then fall back to none, zero or true.
 */
#include "game/social/chat/ChatGuild.h"

#include "game/guilds/GuildManager.h"
#include "game/guilds/menus/GuildMenu.h"
#include "game/guilds/menus/GuildVisuals.h"
#include "game/social/chat/menus/ChatMenu.h"

namespace ChatGuild {

std::optional<std::string> PlayerChannel() {
    const GuildManager* guilds = GuildManager::Instance();
    const Guild* guild = guilds ? guilds->PlayerGuild() : nullptr;
    return guild ? std::optional<std::string>(guild->channel) : std::nullopt;
}

bool HasGotPlayerGuildInfo() {
    const GuildManager* guilds = GuildManager::Instance();
    // Without a manager the answer counts as known, so a caller does not wait for news that nobody
    // would bring.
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

std::optional<GuildMembershipRankType> MemberRank(const std::string& userId) {
    const GuildManager* guilds = GuildManager::Instance();
    const Guild* guild = guilds ? guilds->PlayerGuild() : nullptr;
    return guild ? guild->GetPlayerRankType(userId) : std::nullopt;
}

OptionalText MemberRankName(const std::string& userId) {
    const std::optional<GuildMembershipRankType> rank = MemberRank(userId);
    // The name is looked up for a real rank only; a stranger's missing rank passes through as
    // none.
    return rank ? OptionalText(GuildMemberRankTypeUtils::GetGuildMemberRankTypeName(*rank)) : std::nullopt;
}

namespace {

void CloseChat() {
    if (ChatMenu* menu = Menus::chatMenu) {
        menu->Close();
    }
}

}  // namespace

void ShowMyGuild() {
    CloseChat();
    Menus::guildMenu->ShowMyGuildPanel();
}

void ShowGuildSearch() {
    CloseChat();
    Menus::guildMenu->ShowSearchGuildPanel();
}

}  // namespace ChatGuild
