#include "backend/functions/guilds/GuildRules.h"

#include "backend/functions/guilds/GuildStore.h"
#include "engine/base/Clock.h"

namespace Backend::Guilds {

std::int64_t NowMilliseconds() {
    return Clock::UtcNow().EpochMilliseconds();
}

JsonValue RequireGuild(Store& store, const std::string& guildId) {
    JsonValue guild = Find(store, guildId);
    if (guild.IsNull()) {
        throw Refusal(Codes::kGuildNotFound, "there is no such club");
    }
    return guild;
}

JsonValue RequireOwnGuild(Call& call) {
    const std::optional<std::string> guildId = GuildIdOf(call.store, call.Caller().Id());
    if (!guildId) {
        throw Refusal(Codes::kUserNotInGuild, "the player is in no club");
    }
    return RequireGuild(call.store, *guildId);
}

JsonValue Summary(const JsonValue& guild) {
    JsonValue summary = guild;
    summary.Remove("channel");
    summary.Remove("createdAt");
    return summary;
}

JsonValue OwnGuild(const JsonValue& guild) {
    JsonValue own = Summary(guild);
    own.Set("channel", ChannelOf(guild["id"].AsString()));
    return own;
}

int SizeOf(const JsonValue& guild) {
    return static_cast<int>(People(guild).size());
}

void SetRank(JsonValue& guild, const std::string& userId, int rank) {
    for (const char* list : {"managers", "members"}) {
        std::erase_if(guild.Edit(list).EditItems(), [&](const JsonValue& id) { return id.AsString() == userId; });
    }
    if (rank == kLeader) {
        const std::string oldLeader = guild["leader"].AsString();
        guild.Set("leader", userId);
        if (!oldLeader.empty() && oldLeader != userId) {
            guild.Edit("managers").Add(oldLeader);
        }
    } else if (rank == kManager) {
        guild.Edit("managers").Add(userId);
    } else if (rank == kMember) {
        guild.Edit("members").Add(userId);
    }
}

void SendMessage(Store& store, const std::string& userId, const char* kind, const JsonValue& guild, JsonValue extra) {
    std::optional<Player> player = Player::Find(store, userId);
    if (!player) {
        return;
    }
    JsonValue message = std::move(extra);
    message.Set("_t", kind);
    message.Set("guildId", guild["id"]);
    message.Set("guildName", guild["name"]);
    message.Set("guildLogo", guild["logo"].AsInt());
    message.Set("guildLogoBg", guild["logoBg"].AsInt());
    message.Set("time", NowMilliseconds());
    player->AddMessage(std::move(message));
}

}  // namespace Backend::Guilds
