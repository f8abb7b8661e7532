/*
 * Reads two chat limits from the guild settings on each call and keeps no copy of its own.
 */
#include "game/social/chat/ChatSettings.h"

#include "game/guilds/GuildManager.h"
#include "game/guilds/GuildSettingsDescription.h"

namespace ChatSettings {

int ChatJoinHistory() {
    return GuildManager::guildSettingsDescription().chatJoinHistory;
}

int ChatMaxTextSize() {
    return GuildManager::guildSettingsDescription().chatMaxTextSize;
}

}  // namespace ChatSettings
