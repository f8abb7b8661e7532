/*
 * Checks that a club can take one more member, and leaves players messages that carry the club's
 * name, logo and the time.
 */
#include "backend/functions/guilds/GuildRules.h"

#include "backend/functions/guilds/GuildStore.h"
#include "engine/base/Clock.h"

namespace Backend::Guilds {

void RequireRoom(Store& store, const Club& club) {
    // With 19 members one more fits; at 20 this refuses, so call it before adding the newcomer.
    Require(SizeOf(store, club.id) < kMaxGuildSize, Errors::kClubFull, "The club is full");
}

void SendMessage(Store& store, const std::string& userId, const char* kind, const Club& club, JsonValue extra) {
    std::optional<Player> player = Player::Find(store, userId);
    // An unknown id drops the message silently; callers get no sign.
    if (!player) {
        return;
    }
    JsonValue message = std::move(extra);
    // Set after the extras, so these shared fields win over equal keys in them.
    message.Set("_t", kind);
    message.Set("guildId", club.id);
    message.Set("guildName", club.name);
    message.Set("guildLogo", club.body["logo"].AsInt());
    message.Set("guildLogoBg", club.body["logoBg"].AsInt());
    message.Set("time", Clock::UtcNow().EpochMilliseconds());
    player->AddMessage(std::move(message));
}

}  // namespace Backend::Guilds
