#include "game/social/chat/ChatSettings.h"

namespace ChatSettings {
namespace {

constexpr int CHAT_JOIN_HISTORY_DEFAULT = 50;
constexpr int CHAT_MAX_TEXT_SIZE_DEFAULT = 140;

}  // namespace

// TODO(guilds): read both from GuildManager::guildSettingsDescription once the club settings are there.
int ChatJoinHistory() {
    return CHAT_JOIN_HISTORY_DEFAULT;
}

int ChatMaxTextSize() {
    return CHAT_MAX_TEXT_SIZE_DEFAULT;
}

}  // namespace ChatSettings
