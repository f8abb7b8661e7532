// Finding clubs, and their standings.

#include <algorithm>
#include <functional>

#include "backend/functions/Rights.h"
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

/// The language asked for, or any when there is none.
bool Speaks(const Club& club, const Call& call) {
    const std::string langId = call.OptionalText("langId").value_or("");
    return langId.empty() || club.body["langId"].AsString() == langId;
}

/// The caller may join or apply to it, and he is not in it.
bool IsOffered(Store& store, const Club& club, const std::string& userId) {
    return club.body["membershipType"].AsString() != "INVITE" && RankOf(store, club.id, userId) == 0 &&
           SizeOf(store, club.id) < kMaxGuildSize;
}

JsonValue GuildList(Store& store, const std::vector<Club>& clubs) {
    JsonValue list = JsonValue::Array();
    for (const Club& club : clubs) {
        list.Add(Summary(store, club));
    }
    return JsonValue::Object({{"guilds", std::move(list)}});
}

JsonValue SearchForGuilds(Call& call) {
    const std::string text = call.Text("searchText");
    Require(text.size() <= kMaxSearchBytes, Errors::kBadParameter, "The search text is too long");
    std::vector<Club> found;
    for (Club& club : Clubs::Search(call.store, text, kMaxResults)) {
        if (Speaks(club, call)) {
            found.push_back(std::move(club));
        }
    }
    return GuildList(call.store, found);
}

/// They stay the same for as long as the caller's session does.
JsonValue GetRandomGuilds(Call& call) {
    std::vector<Club> offered;
    for (Club& club : All(call.store)) {
        if (Speaks(club, call) && IsOffered(call.store, club, call.Caller().Id())) {
            offered.push_back(std::move(club));
        }
    }
    RandomStream random(call.Caller().SessionId());
    while (std::ssize(offered) > kRandomResults) {
        offered.erase(offered.begin() + random.Range(0, static_cast<int>(offered.size())));
    }
    return GuildList(call.store, offered);
}

JsonValue FindGuildsByPlaystyle(Call& call) {
    const std::string playStyle = call.Text("playstyle");
    std::vector<Club> found;
    for (Club& club : All(call.store)) {
        if (std::ssize(found) < kMaxResults && Speaks(club, call) && club.body["playstyle"].AsString() == playStyle &&
            IsOffered(call.store, club, call.Caller().Id())) {
            found.push_back(std::move(club));
        }
    }
    return GuildList(call.store, found);
}

std::vector<Club> ByPoints(std::vector<Club> clubs) {
    std::ranges::stable_sort(clubs, std::greater<>(), [](const Club& club) { return club.body["points"].AsInt(); });
    return clubs;
}

/// No club event has ended yet, so nobody is in the hall of fame.
JsonValue GetHallOfFame(Call& /*call*/) {
    return JsonValue::Object({{"entries", JsonValue::Array()}});
}

JsonValue GetTopEventGuilds(Call& call) {
    const int eventId = call.Int("eventId");
    call.Long("startTime");
    JsonValue list = JsonValue::Array();
    for (const Club& club : ByPoints(All(call.store))) {
        if (list.Size() >= kMaxResults) {
            break;
        }
        list.Add(JsonValue::Object({{"guildId", club.id},
                                    {"name", club.name},
                                    {"eventId", eventId},
                                    {"points", club.body["points"].AsInt()},
                                    {"logo", club.body["logo"].AsInt()},
                                    {"logoBg", club.body["logoBg"].AsInt()}}));
    }
    return JsonValue::Object({{"guilds", std::move(list)}});
}

/// The clubs of the caller's league, best first.
JsonValue GetGuildGroup(Call& call) {
    const Club own = *Clubs::Find(call.store, Rights::OwnClub(call).clubId);
    std::vector<Club> group;
    for (Club& club : ByPoints(All(call.store))) {
        if (std::ssize(group) < kGroupSize && club.body["leagueId"] == own.body["leagueId"]) {
            group.push_back(std::move(club));
        }
    }
    JsonValue answer = GuildList(call.store, group);
    answer.Set("guildGroupId", "league-" + std::to_string(own.body["leagueId"].AsInt()));
    return answer;
}

/// No club event has ended yet, so there is nothing to look back on.
JsonValue GetGuildGroupSnapshot(Call& call) {
    call.Int("guildEventId");
    call.Long("startTime");
    Rights::OwnClub(call);
    throw Refusal(Errors::kGroupNotFound, "No club event has ended");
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
