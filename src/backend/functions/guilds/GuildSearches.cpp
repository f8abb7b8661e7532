// Finding clubs, and their standings.

#include <algorithm>
#include <cctype>
#include <functional>

#include "backend/functions/guilds/GuildRules.h"
#include "backend/functions/guilds/GuildStore.h"
#include "engine/base/Random.h"

namespace Backend {
namespace {

using namespace Guilds;

constexpr const char* kFunction = "ProcessGuildRequest";
constexpr int kMaxResults = 50;
constexpr int kRandomResults = 20;
constexpr int kGroupSize = 10;
constexpr std::size_t kMaxSearchBytes = 200;

std::string Lower(std::string text) {
    std::ranges::transform(text, text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

/// The language asked for, or any when there is none.
bool Speaks(const JsonValue& guild, const Call& call) {
    const std::string langId = call.parameters["langId"].AsString();
    return langId.empty() || guild["langId"].AsString() == langId;
}

/// The caller may join or apply to it, and he is not in it.
bool IsOffered(const JsonValue& guild, const std::string& userId) {
    return guild["membershipType"].AsString() != "INVITE" && RankOf(guild, userId) == 0 &&
           SizeOf(guild) < kMaxGuildSize;
}

JsonValue GuildList(const std::vector<JsonValue>& guilds) {
    JsonValue list = JsonValue::Array();
    for (const JsonValue& guild : guilds) {
        list.Add(Summary(guild));
    }
    return JsonValue::Object({{"guilds", std::move(list)}});
}

JsonValue SearchForGuilds(Call& call) {
    const std::string text = call.Text("searchText");
    if (text.size() > kMaxSearchBytes) {
        throw Refusal(Errors::kBadRequest, "the search text is too long");
    }
    const std::string wanted = Lower(text);
    std::vector<JsonValue> found;
    for (const JsonValue& guild : All(call.store)) {
        if (std::ssize(found) < kMaxResults && Speaks(guild, call) &&
            Lower(guild["name"].AsString()).find(wanted) != std::string::npos) {
            found.push_back(guild);
        }
    }
    return GuildList(found);
}

/// They stay the same for as long as the caller's session does.
JsonValue GetRandomGuilds(Call& call) {
    std::vector<JsonValue> offered;
    for (const JsonValue& guild : All(call.store)) {
        if (Speaks(guild, call) && IsOffered(guild, call.Caller().Id())) {
            offered.push_back(guild);
        }
    }
    RandomStream random(call.Caller().SessionId());
    while (std::ssize(offered) > kRandomResults) {
        offered.erase(offered.begin() + random.Range(0, static_cast<int>(offered.size())));
    }
    return GuildList(offered);
}

JsonValue FindGuildsByPlaystyle(Call& call) {
    const std::string playStyle = call.Text("playstyle");
    std::vector<JsonValue> found;
    for (const JsonValue& guild : All(call.store)) {
        if (std::ssize(found) < kMaxResults && Speaks(guild, call) && guild["playstyle"].AsString() == playStyle &&
            IsOffered(guild, call.Caller().Id())) {
            found.push_back(guild);
        }
    }
    return GuildList(found);
}

std::vector<JsonValue> ByPoints(std::vector<JsonValue> guilds) {
    std::ranges::stable_sort(guilds, std::greater<>(), [](const JsonValue& guild) { return guild["points"].AsInt(); });
    return guilds;
}

/// No club event has ended yet, so nobody is in the hall of fame.
JsonValue GetHallOfFame(Call& /*call*/) {
    return JsonValue::Object({{"entries", JsonValue::Array()}});
}

JsonValue GetTopEventGuilds(Call& call) {
    const int eventId = call.Int("eventId");
    JsonValue list = JsonValue::Array();
    for (const JsonValue& guild : ByPoints(All(call.store))) {
        if (list.Size() >= kMaxResults) {
            break;
        }
        list.Add(JsonValue::Object({{"guildId", guild["id"]},
                                    {"name", guild["name"]},
                                    {"eventId", eventId},
                                    {"points", guild["points"].AsInt()},
                                    {"logo", guild["logo"].AsInt()},
                                    {"logoBg", guild["logoBg"].AsInt()}}));
    }
    return JsonValue::Object({{"guilds", std::move(list)}});
}

/// The clubs of the caller's league, best first.
JsonValue GetGuildGroup(Call& call) {
    const JsonValue own = RequireOwnGuild(call);
    std::vector<JsonValue> group;
    for (const JsonValue& guild : ByPoints(All(call.store))) {
        if (std::ssize(group) < kGroupSize && guild["leagueId"] == own["leagueId"]) {
            group.push_back(guild);
        }
    }
    JsonValue answer = GuildList(group);
    answer.Set("guildGroupId", "league-" + std::to_string(own["leagueId"].AsInt()));
    return answer;
}

/// No club event has ended yet, so there is nothing to look back on.
JsonValue GetGuildGroupSnapshot(Call& call) {
    call.Int("guildEventId");
    RequireOwnGuild(call);
    throw Refusal(Codes::kGroupNotFound, "no club event has ended");
}

}  // namespace

void RegisterGuildSearches() {
    AddFunction(kFunction, "SearchForGuilds", Access::Session, SearchForGuilds);
    AddFunction(kFunction, "GetRandomGuilds", Access::Session, GetRandomGuilds);
    AddFunction(kFunction, "FindGuildsByPlaystyle", Access::Session, FindGuildsByPlaystyle);
    AddFunction(kFunction, "GetHallOfFame", Access::Session, GetHallOfFame);
    AddFunction(kFunction, "GetTopEventGuilds", Access::Session, GetTopEventGuilds);
    AddFunction(kFunction, "GetGuildGroup", Access::Session, GetGuildGroup);
    AddFunction(kFunction, "GetGuildGroupSnapshot", Access::Session, GetGuildGroupSnapshot);
}

}  // namespace Backend
