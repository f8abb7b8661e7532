/*
 * Times three lists of the club menus: the search panel given an answer of 100 clubs, the top
 * clubs panel given 100 entries, and a frame of 20 gift request rows. Each benchmark stands up the
 * game with the shared fixtures, builds its records in memory before the timed loop, and repeats
 * only the call under measurement. The first two reach their panels through Menus::guildMenu, so
 * the interface has to stand first. FrameLoop::Shutdown ends each run, as the next one builds its
 * own scene.
 */
#include <benchmark/benchmark.h>

#include <fmt/format.h>

#include "app/RegisterAll.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/SceneObject.h"
#include "engine/templates/Template.h"
#include "game/debug/fakes/FakeGuildService.h"
#include "game/foundation/time/DateTimeManager.h"
#include "game/gamedata/descriptions/DescriptionDatabase.h"
#include "game/guilds/GuildManager.h"
#include "game/guilds/events/GuildEventDescriptions.h"
#include "game/guilds/gifts/GuildGiftManager.h"
#include "game/guilds/gifts/menus/GuildGiftEntries.h"
#include "game/guilds/menus/GuildLeaderboards.h"
#include "game/guilds/menus/GuildMenu.h"
#include "game/guilds/menus/SearchGuildPanel.h"
#include "game/guilds/records/GuildNodes.h"
#include "game/items/Appointment.h"
#include "game/items/LocalPlayer.h"
#include "game/production/ingredients/IngredientItemDescription.h"
#include "game/server/records/FriendNodes.h"
#include "game/server/records/GuildEventNodes.h"
#include "game/server/records/JsonSaveUtils.h"
#include "game/ui/menus/UIController.h"
#include "tools/bench/Fixtures.h"

namespace {

constexpr int kClubCount = 100;
constexpr int kGiftRows = 20;
constexpr int kClubEvent = 490001;
constexpr int kFun = 41001;

/// A search's answer of 100 clubs, as the server sends it.
Ptr<GuildsResponseNode> HundredClubs() {
    const auto answer = Make<GuildsResponseNode>();
    answer->guilds = {};
    for (int i = 0; i < kClubCount; ++i) {
        const auto club = Make<GuildSummaryNode>();
        club->id = fmt::format("c{}", i);
        club->name = fmt::format("Club {}", i);
        club->membershipType = i % 2 ? "OPEN" : "APPLY";
        club->playstyle = "RELAXED";
        club->leader = fmt::format("leader{}", i);
        club->members = {};
        // Sizes run from 0 to 18 and start over: club 18 has 18 members, club 19 has none again.
        club->members.assign(i % 19, "member");
        club->leagueId = 495001;
        club->langId = i % 3 ? "en" : "es";
        answer->guilds.push_back(club);
    }
    return answer;
}

/// From the search's answer to its 100 rows, laid out.
void OpenClubSearchOf100(benchmark::State& state) {
    RegisterAll();
    ReadGameData();
    StartNewPlayer();
    StartInterfaceWithoutHud();
    StartGround()->Add<GuildManager>();
    SearchGuildPanel* panel = Menus::guildMenu->GetSearchGuildPanel();
    const Ptr<GuildsResponseNode> answer = HundredClubs();
    // A kept answer spares the showing its own search.
    panel->OnSearched(answer);
    Menus::guildMenu->ShowSearchGuildPanel();
    // Lets the panel settle before the clock runs, so the loop measures refills of a panel already
    // shown, not its first opening.
    FrameLoop::Step();
    for (auto _ : state) {
        panel->OnSearched(answer);
    }
    // Read after the last pass: 100 means that the repeated answers left one row per club instead
    // of piling up.
    state.counters["rows"] = static_cast<double>(panel->Object()->GetAllInChildren<GuildEntry>().size());
    FrameLoop::Shutdown();
}
BENCHMARK(OpenClubSearchOf100)->Unit(benchmark::kMillisecond);

/// The top clubs of a club event, 100 rows, built anew and laid out as the panel opens.
void OpenTopClubsOf100(benchmark::State& state) {
    RegisterAll();
    ReadGameData();
    StartNewPlayer();
    StartInterfaceWithoutHud();
    // The panel asks for the top clubs as it opens; the stand-in answers without a server.
    StartGround()->Add<GuildManager>()->SetGuildService(std::make_unique<FakeGuildService>());
    Menus::guildMenu->ShowMyGuildPanel();
    FrameLoop::Step();
    auto* panel = Menus::guildMenu->Object()->GetInChildren<GuildLeaderboardTopGuildsPanelBase>(Inactive::Include);
    // The lookup above includes inactive objects because the panel may not be open yet. Its own
    // request goes out on opening, so that happens here, ahead of the timed refills.
    panel->Object()->SetActive(true);
    FrameLoop::Step();
    std::vector<Ptr<TopGuildNode>> entries;
    for (int i = 0; i < kClubCount; ++i) {
        const auto entry = Make<TopGuildNode>();
        entry->guildId = fmt::format("c{}", i);
        entry->name = fmt::format("Club {}", i);
        // Points fall from 10000 for the first club to 100 for the last, so the entries arrive
        // ranked and without ties.
        entry->points = (kClubCount - i) * 100;
        entry->logo = i % 8;
        entry->logoBg = i % 6;
        entry->eventId = kClubEvent;
        entries.push_back(entry);
    }
    auto* event = DescriptionDatabase::FindDescription<GuildEventDescription>(kClubEvent);
    for (auto _ : state) {
        panel->RefreshTopGuilds(entries, event);
    }
    FrameLoop::Shutdown();
}
BENCHMARK(OpenTopClubsOf100)->Unit(benchmark::kMillisecond);

/// What 20 club mates' request rows do in a frame: each checks whether its request is full or over.
void GiftRowsInAFrame(benchmark::State& state) {
    RegisterAll();
    UIController& ui = StartInterfaceWithoutHud();
    ReadGameData();
    StartNewPlayer();
    StartGround()->Add<GuildGiftManager>();
    FrameLoop::Step();
    std::vector<GuildGiftPlayerDonateIngredientEntry*> rows;
    auto* fun = DescriptionDatabase::FindDescription<IngredientItemDescription>(kFun);
    for (int i = 0; i < kGiftRows; ++i) {
        const auto member = Make<FriendNode>();
        member->userId = fmt::format("member{}", i);
        member->guildGiftItemId = kFun;
        member->guildGiftStartTime = Utils::JsonSaveUtils::WriteDateTime(NowUtc());
        // Counts of 0 to 4, each on four of the 20 rows, give the fullness check different amounts
        // to compare.
        member->guildGiftsReceived = i % 5;
        const auto window = Make<Item::Appointment>();
        // Eight hours are 28800 seconds from now, far longer than a run, so the requests do not
        // end while they are measured.
        window->Start(NowUtc(), 8 * 3600);
        auto* row = Instantiate<GuildGiftPlayerDonateIngredientEntry>("UI/Guild/Gifts/DonateEntry", ui.Object());
        row->SetFriendNodeEntry(member, window, fun);
        rows.push_back(row);
    }
    FrameLoop::Step();
    for (auto _ : state) {
        // Calling OnFrame directly keeps the rest of the interface out of the figure. One reading
        // covers all 20 rows, not a single one.
        for (GuildGiftPlayerDonateIngredientEntry* row : rows) {
            row->OnFrame();
        }
    }
    FrameLoop::Shutdown();
}
BENCHMARK(GiftRowsInAFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
