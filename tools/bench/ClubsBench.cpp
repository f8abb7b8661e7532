#include <benchmark/benchmark.h>

#include <fmt/format.h>

#include "app/RegisterAll.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/SceneObject.h"
#include "game/guilds/GuildManager.h"
#include "game/guilds/menus/GuildMenu.h"
#include "game/guilds/menus/SearchGuildPanel.h"
#include "game/guilds/records/GuildNodes.h"
#include "tools/bench/Fixtures.h"

namespace {

constexpr int kClubCount = 100;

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
    FrameLoop::Step();
    for (auto _ : state) {
        panel->OnSearched(answer);
    }
    state.counters["rows"] = static_cast<double>(panel->Object()->GetAllInChildren<GuildEntry>().size());
    FrameLoop::Shutdown();
}
BENCHMARK(OpenClubSearchOf100)->Unit(benchmark::kMillisecond);

}  // namespace
