// Other clubs: searching them, a stranger's club, and the standings of the club events.

#include <algorithm>
#include <cctype>

#include "game/guilds/GuildManager.h"
#include "game/guilds/GuildService.h"
#include "game/guilds/events/GuildEventPendingPrize.h"
#include "game/guilds/records/GuildNodes.h"
#include "game/server/records/GuildEventNodes.h"
#include "game/server/records/ResponseNodes.h"
#include "game/server/requests/ServerManager.h"

namespace {

// An empty text counts as blank too, since all_of holds for an empty range. The parameter is an
// unsigned char because isspace is undefined for negative values, which plain char can give for
// letters outside ASCII.
bool IsBlank(const std::string& text) {
    return std::ranges::all_of(text, [](unsigned char c) { return std::isspace(c) != 0; });
}

}  // namespace

// A blank text falls back to random guilds. Both ways end in OnSearch, so listeners handle one
// event whichever request was sent.
void GuildManager::SearchForGuilds(const std::string& searchText, const std::string& language) {
    if (IsBlank(searchText)) {
        GetRandomGuilds(language);
        return;
    }
    guildService->SearchForGuilds(searchText, language, Bind(this, &GuildManager::OnSearch));
}

void GuildManager::GetRandomGuilds(const std::string& language) {
    guildService->GetRandomGuilds(language, Bind(this, &GuildManager::OnSearch));
}

// Maps the three neighbour searches to a play style. Other values, SearchWithKeys among them,
// return without a request, so no search event follows.
void GuildManager::FindGuildsByPlaystyle(GuildSearchType searchType, const std::string& language) {
    std::optional<GuildPlayStyle> playStyle;
    switch (searchType) {
        case GuildSearchType::RelaxedNeighbours:
            playStyle = GuildPlayStyle::RELAXED;
            break;
        case GuildSearchType::ActiveNeighbours:
            playStyle = GuildPlayStyle::ACTIVE;
            break;
        case GuildSearchType::CompetitiveNeighbours:
            playStyle = GuildPlayStyle::COMPETITIVE;
            break;
        default:
            return;
    }
    // The dereference relies on the default case having returned, which leaves the style set here.
    guildService->FindGuildsByPlaystyle(*playStyle, language, Bind(this, &GuildManager::OnSearch));
}

// The common end of all three searches. An error is not examined here but travels to the listeners
// inside the answer.
void GuildManager::OnSearch(GuildsResponseNode& answer) {
    if (ShouldProcessResponse()) {
        searchForGuildsEvent.Fire(&answer);
    }
}

void GuildManager::GetStrangerGuildInfo(const std::string& strangerUserId) {
    guildService->GetStrangerGuildInfo(strangerUserId, Bind(this, [this](GuildSummaryResponseNode& answer) {
                                           if (!ShouldProcessResponse()) {
                                               return;
                                           }
                                           if (answer.error) {
                                               // The dialog does not end the callback:
                                               // strangerGuild is overwritten and the event fires
                                               // after an error as well.
                                               ServerManager::Instance()->ShowRetryLaterErrorDialog(answer.error, "",
                                                                                                    nullptr, 0, 0);
                                           }
                                           strangerGuild = GuildSummary::CreateGuildFromGuildNode(answer.guild);
                                           getStrangerGuildInfoEvent.Fire(answer.error, strangerGuild);
                                       }));
}

void GuildManager::GetHallOfFame() {
    // Allows one request at a time; a second call while the first is pending is dropped, and its
    // caller is served by the same event.
    if (isGettingLeaderboardHallOfFame) {
        return;
    }
    isGettingLeaderboardHallOfFame = true;
    hasGotLeaderboardHallOfFame = false;
    guildService->GetHallOfFame(Bind(this, [this](HallOfFameResponseNode& answer) {
        if (!ShouldProcessResponse()) {
            return;
        }
        isGettingLeaderboardHallOfFame = false;
        // Means that an answer has arrived, not that it succeeded, as the error is not tested.
        hasGotLeaderboardHallOfFame = true;
        leaderboardHallOfFameEntries.assign(answer.entries.begin(), answer.entries.end());
        // The new entries replace the old ones, and null entries are dropped so that readers of
        // the list need no test: A, null, B becomes A, B.
        std::erase(leaderboardHallOfFameEntries, nullptr);
        getHallOfFameEvent.Fire(&answer);
    }));
}

void GuildManager::GetGuildEventTopGuilds(int eventId, DateTime startTime) {
    // The start time goes out as milliseconds since 1970, so one second past that epoch is sent as
    // 1000.
    guildService->GetTopEventGuilds(eventId, startTime.EpochMilliseconds(),
                                    Bind(this, [this](GuildEventTopGuildsResponseNode& answer) {
                                        if (ShouldProcessResponse()) {
                                            getGuildEventTopGuildsEvent.Fire(&answer);
                                        }
                                    }));
}

void GuildManager::GetGuildGroupSnapshot(GuildEventPendingPrizeItem* pendingPrizeItem) {
    // Keeps the prize alive until the answer, when the event hands it back so that listeners can
    // tell which prize the snapshot belongs to.
    const Ptr<GuildEventPendingPrizeItem> prize = pendingPrizeItem;
    guildService->GetGuildGroupSnapshot(prize->guildEventId, prize->startTime.EpochMilliseconds(),
                                        Bind(this, [this, prize](GuildGroupSnapshotResponseNode& answer) {
                                            getGuildGroupSnapshotEvent.Fire(&answer, prize.Get());
                                        }));
}

void GuildManager::GetGuildGroup() {
    guildService->GetGuildGroup(
        Bind(this, [this](GuildGroupResponseNode& answer) { getGuildGroupEvent.Fire(&answer); }));
}
