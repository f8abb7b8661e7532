#include "backend/functions/guilds/GuildStore.h"

#include <algorithm>

#include "backend/store/Store.h"

namespace Backend::Guilds {
namespace {

constexpr const char* kGuilds = "guilds";
constexpr const char* kMembership = "guildMembership";
constexpr const char* kChannelPrefix = "club-";

std::vector<std::string> Texts(const JsonValue& list) {
    std::vector<std::string> texts;
    if (list.IsArray()) {
        for (const JsonValue& item : list.Items()) {
            texts.push_back(item.AsString());
        }
    }
    return texts;
}

bool Holds(const JsonValue& list, const std::string& userId) {
    const std::vector<std::string> texts = Texts(list);
    return std::ranges::find(texts, userId) != texts.end();
}

}  // namespace

std::optional<std::string> GuildIdOf(Store& store, const std::string& userId) {
    const JsonValue guildId = store.Get(kMembership, userId);
    if (!guildId.IsString()) {
        return std::nullopt;
    }
    // A club that is gone, or that no longer lists him, holds nobody.
    const JsonValue guild = Find(store, guildId.AsString());
    if (guild.IsNull() || RankOf(guild, userId) == 0) {
        return std::nullopt;
    }
    return guildId.AsString();
}

JsonValue Find(Store& store, const std::string& guildId) {
    return guildId.empty() ? JsonValue() : store.Get(kGuilds, guildId);
}

std::vector<JsonValue> All(Store& store) {
    std::vector<JsonValue> guilds;
    for (const JsonMember& member : store.List(kGuilds)) {
        guilds.push_back(member.value);
    }
    return guilds;
}

void Save(Store& store, const JsonValue& guild) {
    const std::string guildId = guild["id"].AsString();
    if (const JsonValue before = Find(store, guildId); !before.IsNull()) {
        for (const std::string& userId : People(before)) {
            if (RankOf(guild, userId) == 0) {
                store.Remove(kMembership, userId);
            }
        }
    }
    store.Put(kGuilds, guildId, guild);
    for (const std::string& userId : People(guild)) {
        store.Put(kMembership, userId, guildId);
    }
}

void Disband(Store& store, const JsonValue& guild) {
    for (const std::string& userId : People(guild)) {
        store.Remove(kMembership, userId);
    }
    store.Remove(kGuilds, guild["id"].AsString());
}

std::vector<std::string> People(const JsonValue& guild) {
    std::vector<std::string> people;
    if (!guild["leader"].AsString().empty()) {
        people.push_back(guild["leader"].AsString());
    }
    for (const char* list : {"managers", "members"}) {
        const std::vector<std::string> texts = Texts(guild[list]);
        people.insert(people.end(), texts.begin(), texts.end());
    }
    return people;
}

int RankOf(const JsonValue& guild, const std::string& userId) {
    if (userId.empty()) {
        return 0;
    }
    if (guild["leader"].AsString() == userId) {
        return 1000;
    }
    if (Holds(guild["managers"], userId)) {
        return 100;
    }
    return Holds(guild["members"], userId) ? 10 : 0;
}

std::string ChannelOf(const std::string& guildId) {
    return kChannelPrefix + guildId;
}

bool MayUseChannel(Store& store, const std::string& channel, const std::string& userId) {
    const std::optional<std::string> guildId = GuildIdOf(store, userId);
    return guildId && ChannelOf(*guildId) == channel;
}

}  // namespace Backend::Guilds
