// Finding clubs, and their standings.

#include <algorithm>
#include <functional>

#include <fmt/format.h>

#include "backend/functions/Rights.h"
#include "backend/functions/TypedTexts.h"
#include "backend/functions/guilds/ClubEvents.h"
#include "backend/functions/guilds/GuildRules.h"
#include "backend/functions/guilds/GuildStore.h"
#include "backend/neighbours/Neighbours.h"
#include "engine/base/Random.h"

namespace Backend {
namespace {

using namespace Guilds;

constexpr const char* kFunction = "ProcessGuildRequest";
constexpr int kMaxResults = 50;
constexpr int kRandomResults = 20;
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
    // Nothing visible searches for nothing in particular, as an empty field does.
    const std::string text = CleanTyped(call.Text("searchText"));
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
    RandomStream random(call.Caller().SessionSeed());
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

/// The winners of the club events' groups.
JsonValue GetHallOfFame(Call& call) {
    return JsonValue::Object({{"entries", ClubEvents::HallOfFame(call.store, kMaxResults)}});
}

/// The clubs with the most points in that run of a club event.
JsonValue GetTopEventGuilds(Call& call) {
    const ClubEvents::Run run{.eventId = call.Int("eventId"), .startTime = call.Long("startTime")};
    std::vector<std::pair<std::int64_t, Club>> ranked;
    for (Club& club : All(call.store)) {
        if (const std::int64_t points = ClubEvents::ClubPoints(call.store, club.id, run); points > 0) {
            ranked.emplace_back(points, std::move(club));
        }
    }
    std::ranges::stable_sort(ranked, std::greater<>(), [](const auto& entry) { return entry.first; });
    JsonValue list = JsonValue::Array();
    for (const auto& [points, club] : ranked) {
        if (list.Size() >= kMaxResults) {
            break;
        }
        list.Add(JsonValue::Object({{"guildId", club.id},
                                    {"name", club.name},
                                    {"eventId", run.eventId},
                                    {"points", points},
                                    {"logo", club.body["logo"].AsInt()},
                                    {"logoBg", club.body["logoBg"].AsInt()}}));
    }
    return JsonValue::Object({{"guilds", std::move(list)}});
}

/// The clubs of the caller's club's group in the club's running event, best first: those of its league with the points
/// to enter. Empty while the club itself is short of them.
JsonValue GetGuildGroup(Call& call) {
    const Club own = *Clubs::Find(call.store, Rights::OwnClub(call).clubId);
    ClubEvents::FoldInClub(call.store, own.id, call.Now());
    const std::optional<ClubEvents::Run> run = ClubEvents::NewestRun(call.store, own.id);
    JsonValue list = JsonValue::Array();
    std::string groupId;
    if (run) {
        for (const Club& club : ClubEvents::Group(call.store, own, *run)) {
            JsonValue summary = Summary(call.store, club);
            summary.Set("points", ClubEvents::ClubPoints(call.store, club.id, *run));
            list.Add(std::move(summary));
        }
        if (list.Size() > 0) {
            groupId = fmt::format("league-{}/{}", own.body["leagueId"].AsInt(), run->Key());
        }
    }
    return JsonValue::Object({{"guildGroupId", groupId}, {"guilds", std::move(list)}});
}

/// The frozen standings of the caller's club's group in a run that has ended: 529 until they are frozen, a while after
/// a member of the club closed the run, 528 when the club was in no group. A player in no club is in no group either:
/// he may have played the event on his own, and his game drops the prize on 528 rather than asking at every start.
JsonValue GetGuildGroupSnapshot(Call& call) {
    const ClubEvents::Run run{.eventId = call.Int("guildEventId"), .startTime = call.Long("startTime")};
    const std::optional<Club> caller = ClubOf(call.store, call.Caller().Id());
    Require(caller.has_value(), Errors::kGroupNotFound, "The player is in no club, so in no group");
    const Club& own = *caller;
    const std::optional<std::int64_t> ended = ClubEvents::EndedAt(call.store, own.id, run);
    if (ClubEvents::ClubPoints(call.store, own.id, run) <= 0 && !ended) {
        throw Refusal(Errors::kGroupNotFound, "The club played no such club event");
    }
    if (!ClubEvents::StandingsAreFinal(call.store, own.id, run, call.Now())) {
        throw Refusal(Errors::kSnapshotNotReady, "The standings of that club event are not final yet");
    }
    const JsonValue standings = ClubEvents::FrozenStandings(call.store, own, run);
    if (!standings.IsObject()) {
        throw Refusal(Errors::kGroupNotFound, "The club was in no group of that club event");
    }
    const JsonValue& club = standings["clubs"][own.id];
    return JsonValue::Object(
        {{"guildScores", standings["guildScores"]},
         {"playerScores", club["playerScores"].IsArray() ? club["playerScores"] : JsonValue::Array()},
         {"guildId", own.id},
         {"leagueId", club["leagueId"].AsInt()},
         {"startingLeagueExp", club["startingLeagueExp"].AsInt()}});
}

/// Whatever the caller's checkpoint holds of his score by the time a club event command of his is accepted.
void FoldInCaller(Call& call, const JsonValue& /*command*/) {
    ClubEvents::FoldIn(call.store, call.Caller().Id(), call.Caller().Record(), call.Now());
}

/// A club member's newest checkpoint is folded in before each of his calls, so that what he served before his
/// event's end counts, though the end takes his event item away.
void FoldInClubMember(Call& call) {
    if (call.player && Clubs::MembershipOf(call.store, call.player->Id())) {
        ClubEvents::FoldIn(call.store, call.player->Id(), call.player->Record(), call.Now());
    }
}

/// The caller has closed his club's run: its standings freeze a little later. The run is the calendar's latest whose
/// window has closed, whatever any member's record names, so one whose window is still open goes on for his club mates
/// and no record keeps the club from ending it.
void OnEndGuildEvent(Call& call, const JsonValue& command) {
    const int eventId = Fields(command).Int("eventId");
    FoldInCaller(call, command);
    const std::optional<Club> club = ClubOf(call.store, call.Caller().Id());
    const std::optional<ClubEvents::Run> run = club ? ClubEvents::LastClosedRun(eventId, call.Now()) : std::nullopt;
    if (run && !ClubEvents::EndedAt(call.store, club->id, *run)) {
        // The neighbours among its members served in its window while nobody watched.
        CatchUpOn(call.store, People(call.store, club->id));
        ClubEvents::MarkEnded(call.store, club->id, *run, call.Now());
    }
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
    for (const char* command :
         {"StartGuildEvent", "CompleteGuildEventOrder", "LevelUpGuildEvent", "ClaimGuildEventSubLevelReward"}) {
        AddReaction(command, FoldInCaller);
    }
    AddReaction("EndGuildEvent", OnEndGuildEvent);
    AddClockWork(FoldInClubMember);
}

}  // namespace Backend
