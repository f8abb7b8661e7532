// The friends' side of a town, each with as many players as a busy friend bar holds.
//
// "RefreshHelpersOverWholeCache": the mailbox's helper pool dealt anew over 500 cached players, as the friend bar does
// before it is built, the journal's record of it included.
//
// "AnswerHelpBatchOfTwenty": the server's answer to one batch of 20 helps with 20 friends' working buildings, on a
// store on the disk, until it is written.
//
// "FrameOfFriendBarFillingWith500Players": a frame of the game while the friend bar fills with 500 players, who are
// cached as the server told of them, beside a frame of the same town with the bar closed ("closedFrameMs"): the
// difference is what the bar costs. The town has been drawn once before, as on a screen. It counts the entries that
// the busiest frame made ("mostEntriesInAFrame", at most 1), the slowest frame of either filling ("slowestFrameMs"),
// the portraits that the first filling drew ("portraitsDrawn", one for each player who came into view, since no two
// look alike) and whether a second filling of the same bar showed those same portraits ("portraitsReused", 1: the cache
// keeps them).

#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <ctime>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/RegisterAll.h"
#include "backend/Handlers.h"
#include "backend/store/Player.h"
#include "backend/store/Store.h"
#include "engine/base/Clock.h"
#include "engine/base/Random.h"
#include "engine/base/TemporaryFolder.h"
#include "engine/render/Pictures.h"
#include "engine/render/Texture.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/SceneObject.h"
#include "game/accounts/PlayerInfoCache.h"
#include "game/avatars/Gender.h"
#include "game/debug/fakes/FakeFriendGenerator.h"
#include "game/foundation/shell/MainController.h"
#include "game/items/LocalPlayer.h"
#include "game/server/login/UserManager.h"
#include "game/server/records/ActorNodes.h"
#include "game/server/records/FriendNodes.h"
#include "game/social/friends/FriendVisitMenu.h"
#include "game/social/relationships/RelationshipItem.h"
#include "game/social/relationships/RelationshipManager.h"
#include "game/social/workstation/SocialWorkstationItem.h"
#include "game/ui/menus/MenuBase.h"
#include "tools/bench/Fixtures.h"
#include "tools/drive/Driver.h"

namespace {

constexpr int kPlayers = 500;
constexpr int kWorkstation = 1030002;
constexpr int kHelps = 20;

std::vector<std::string> PlayerIds() {
    std::vector<std::string> ids;
    for (int index = 0; index < kPlayers; ++index) {
        ids.push_back(fmt::format("bench-player-{}", index));
    }
    return ids;
}

void RefreshHelpersOverWholeCache(benchmark::State& state) {
    RegisterAll();
    ReadGameData();
    const Ptr<LocalPlayer> player = StartNewPlayer(Journal::Kept);
    auto* workstation = As<SocialWorkstationItem>(player->FindOrAddItem(kWorkstation));
    const std::vector<std::string> ids = PlayerIds();
    DateTime now = Clock::UtcNow();
    std::size_t helpers = 0;
    for (auto _ : state) {
        // A day later each time, so that every refresh is due.
        now = now.AddDays(1);
        workstation->TryRefreshHelpers(ids, now, false);
        helpers = workstation->helpersReadOnly().size();
    }
    state.counters["helpers"] = static_cast<double>(helpers);
    FrameLoop::Shutdown();
}
BENCHMARK(RefreshHelpersOverWholeCache)->Unit(benchmark::kMicrosecond);

/// A town whose arcade has worked since a second ago, with a free help slot.
std::string TownWithAWorkingArcade(int uid) {
    const std::int64_t start = Clock::UtcNow().EpochMilliseconds() - 1000;
    const JsonValue arcade = JsonValue::Object(
        {{"_t", "BuildingItemNode"},
         {"uid", uid},
         {"components", JsonValue::Array({JsonValue::Object(
                            {{"_t", "FunctionalBuildingComponentNode"},
                             {"appointment", JsonValue::Object({{"startTime", start}, {"duration", 3600}})}})})}});
    return JsonValue::Object({{"items", JsonValue::Array({arcade})}}).ToString();
}

void AnswerHelpBatchOfTwenty(benchmark::State& state) {
    const TemporaryFolder folder;
    Backend::Store store(folder.Path() / "server.sqlite");
    constexpr int kArcade = -7;
    int round = 0;
    int successes = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // New owners each round: a building takes each helper once.
        std::vector<Backend::Player> owners;
        std::optional<Backend::Player> helper;
        store.Transact([&] {
            for (int index = 0; index < kHelps; ++index) {
                owners.push_back(Backend::Player::Create(store, fmt::format("owner-{}-{}", round, index),
                                                         {TownWithAWorkingArcade(kArcade), JsonValue::Object()}));
            }
            helper = Backend::Player::Create(store, fmt::format("helper-{}", round), {"{}", JsonValue::Object()});
        });
        JsonValue batch = JsonValue::Array();
        for (const Backend::Player& owner : owners) {
            batch.Add(JsonValue::Object(
                {{"method", "HelpWithFunctionalBuilding"}, {"otherUserId", owner.Id()}, {"uid", kArcade}}));
        }
        const JsonValue parameters = JsonValue::Object({{"start", 1}, {"batch", std::move(batch)}});
        std::optional<Backend::Snapshot> newPlayer;
        ++round;
        state.ResumeTiming();
        JsonValue answer;
        store.Transact([&] {
            Backend::Call call{.store = store, .parameters = parameters, .player = *helper, .newPlayer = newPlayer};
            answer = Backend::FindFunction("ProcessHelpBatch", "")->handle(call);
        });
        successes = static_cast<int>(answer["successes"].Items().size());
    }
    state.counters["successes"] = successes;
}
BENCHMARK(AnswerHelpBatchOfTwenty)->Unit(benchmark::kMillisecond);

/// What the server tells of a player of a level about the town's, with an avatar of his own to draw: no two look alike,
/// so that no portrait stands in for another's.
Ptr<FriendNode> CachedPlayer(const std::string& userId, int index) {
    constexpr int kBodySizes = 101;
    auto player = Make<FriendNode>();
    player->userId = userId;
    player->level = 3 + index % 18;
    player->gameActor = Make<GameActorItemNode>();
    player->gameActor->gender = index % 2;
    player->gameActor->bodySize = index % kBodySizes;
    RandomStream looks(static_cast<std::uint64_t>(index));
    player->gameActor->equippedAvatarItems =
        FakeFriendGenerator::PickRandomAvatarItems(static_cast<Gender>(player->gameActor->gender), looks);
    return player;
}

/// A game on a screen has drawn the town before the player opens the bar, which starts the graphics driver and makes
/// what the town is drawn with. The headless game draws nothing but the portraits, which would pay for all that.
void DrawTheTownOnce() {
    try {
        Pictures::OfScreen();
    } catch (const std::runtime_error& error) {
        fmt::print(stderr, "The town cannot be drawn here: {}\n", error.what());
    }
}

/// The portraits that the cache keeps.
std::set<const Texture*> CachedPortraits(const PlayerInfoCache& cache, const std::vector<std::string>& ids) {
    std::set<const Texture*> portraits;
    for (const std::string& id : ids) {
        const PlayerInfoCacheElement* element = cache.GetPlayerInfoCacheElement(id);
        if (element && element->avatarImage) {
            portraits.insert(element->avatarImage.Get());
        }
    }
    return portraits;
}

/// The time of a run of frames, on the wall and on all the game's threads, the graphics driver's among them.
class FrameClock {
public:
    void Start() {
        wall = Stopwatch::now();
        cpu = std::clock();
    }
    /// Adds the frames since Start.
    void Stop(int frames = 1) {
        const std::chrono::duration<double, std::milli> wallTime = Stopwatch::now() - wall;
        const double cpuMs = 1000.0 * static_cast<double>(std::clock() - cpu) / CLOCKS_PER_SEC;
        wallMs += wallTime.count();
        totalCpuMs += cpuMs;
        slowestMs = std::max(slowestMs, wallTime.count() / frames);
        count += frames;
    }
    double WallMsPerFrame() const { return count > 0 ? wallMs / count : 0; }
    double CpuMsPerFrame() const { return count > 0 ? totalCpuMs / count : 0; }
    double SlowestMs() const { return slowestMs; }
    int Frames() const { return count; }

private:
    using Stopwatch = std::chrono::steady_clock;

    Stopwatch::time_point wall;
    std::clock_t cpu = 0;
    double wallMs = 0;
    double totalCpuMs = 0;
    double slowestMs = 0;
    int count = 0;
};

struct Filling {
    FrameClock clock;
    std::size_t entries = 0;
    int mostEntriesInAFrame = 0;
};

/// Runs frames until every player has his entry and the queue is empty, timing each.
Filling FillTheBar(Driver& game, FriendVisitMenu& bar) {
    bar.Show();
    SceneObject* grid = bar.Object()->FindDescendant("Grid");
    Filling filling{.entries = grid->Children().size()};
    while (filling.clock.Frames() < kPlayers * 3 && !(bar.FriendsLoaded() && bar.IsBarComplete())) {
        filling.clock.Start();
        game.Step();
        filling.clock.Stop();
        const std::size_t now = grid->Children().size();
        filling.mostEntriesInAFrame =
            std::max(filling.mostEntriesInAFrame, static_cast<int>(now) - static_cast<int>(filling.entries));
        filling.entries = now;
    }
    return filling;
}

void FrameOfFriendBarFillingWith500Players(benchmark::State& state) {
    RegisterAll();
    const TemporaryFolder folder;
    Driver game({.dataFolder = folder.Path(), .seed = 1});
    game.WaitUntil(
        [] { return MainController::IsPlaying() && UserManager::Instance() && Menus::friendVisitMenu.Get(); },
        "the world");
    game.Wait(2);
    FriendVisitMenu& bar = *Menus::friendVisitMenu;
    // The first bar of a run asks the server for new strangers, whose answer would replace the cached ones.
    bar.Show();
    game.WaitUntil([&bar] { return bar.IsBarComplete(); }, "the first friend bar");
    bar.GetMenuBase()->Deactivate();
    game.Step(3);

    const std::vector<std::string> ids = PlayerIds();
    PlayerInfoCache::Players players;
    for (int index = 0; index < kPlayers; ++index) {
        players.push_back(CachedPlayer(ids[static_cast<std::size_t>(index)], index));
    }
    PlayerInfoCache& cache = *UserManager::Instance()->GetPlayerInfoCache();
    cache.Update(players, Clock::UtcNow());
    RelationshipManager::GetRelationshipItem()->randomFriendIds = ids;

    DrawTheTownOnce();
    constexpr int kClosedFrames = 100;
    FrameClock closed;
    closed.Start();
    game.Step(kClosedFrames);
    closed.Stop(kClosedFrames);
    // The first filling draws the portraits, the second finds them in the cache.
    std::vector<Filling> fillings;
    std::vector<std::set<const Texture*>> portraits;
    for (auto _ : state) {
        fillings.push_back(FillTheBar(game, bar));
        portraits.push_back(CachedPortraits(cache, ids));
        state.PauseTiming();
        bar.GetMenuBase()->Deactivate();
        game.Step(3);
        state.ResumeTiming();
    }
    const Filling first = fillings.empty() ? Filling() : fillings.front();
    const Filling again = fillings.size() > 1 ? fillings[1] : Filling();
    state.counters["frameMs"] = first.clock.WallMsPerFrame();
    state.counters["frameMsAgain"] = again.clock.WallMsPerFrame();
    state.counters["frameCpuMs"] = first.clock.CpuMsPerFrame();
    state.counters["frameCpuMsAgain"] = again.clock.CpuMsPerFrame();
    state.counters["closedFrameMs"] = closed.WallMsPerFrame();
    state.counters["closedFrameCpuMs"] = closed.CpuMsPerFrame();
    state.counters["slowestFrameMs"] = std::max(first.clock.SlowestMs(), again.clock.SlowestMs());
    state.counters["framesToFill"] = first.clock.Frames();
    const std::size_t entries = std::min(first.entries, again.entries);
    state.counters["entries"] = static_cast<double>(entries);
    state.counters["mostEntriesInAFrame"] = std::max(first.mostEntriesInAFrame, again.mostEntriesInAFrame);
    state.counters["portraitsDrawn"] = portraits.empty() ? 0 : static_cast<double>(portraits.front().size());
    const bool isReused = portraits.size() > 1 && !portraits[0].empty() && portraits[0] == portraits[1];
    state.counters["portraitsReused"] = isReused ? 1 : 0;
    if (entries < static_cast<std::size_t>(kPlayers)) {
        state.SkipWithError("the bar does not list every cached player");
    }
}
BENCHMARK(FrameOfFriendBarFillingWith500Players)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace
