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
// difference is what the bar costs. It counts the entries that the busiest frame made ("mostEntriesInAFrame", at most
// 1), the portraits that the first filling drew ("portraitsDrawn", one for each player) and whether a second filling of
// the same bar showed those same portraits ("portraitsReused", 1: the cache keeps them).

#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include <algorithm>
#include <chrono>
#include <set>
#include <string>
#include <vector>

#include "app/RegisterAll.h"
#include "backend/Handlers.h"
#include "backend/store/Player.h"
#include "backend/store/Store.h"
#include "engine/base/Clock.h"
#include "engine/base/TemporaryFolder.h"
#include "engine/render/Texture.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/SceneObject.h"
#include "game/accounts/PlayerInfoCache.h"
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

/// What the server tells of a player of a level about the town's, with an avatar to draw.
Ptr<FriendNode> CachedPlayer(const std::string& userId, int index) {
    auto player = Make<FriendNode>();
    player->userId = userId;
    player->level = 3 + index % 18;
    player->gameActor = Make<GameActorItemNode>();
    player->gameActor->gender = index % 2;
    return player;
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

    using Stopwatch = std::chrono::steady_clock;
    constexpr int kClosedFrames = 100;
    const auto closedStart = Stopwatch::now();
    game.Step(kClosedFrames);
    const std::chrono::duration<double, std::milli> closed = Stopwatch::now() - closedStart;
    int mostInAFrame = 0;
    int frames = 0;
    std::size_t entries = 0;
    // A frame of each filling, on average: the first draws the portraits, the second finds them in the cache.
    std::vector<double> frameMs;
    std::vector<std::set<const Texture*>> portraits;
    for (auto _ : state) {
        bar.Show();
        SceneObject* grid = bar.Object()->FindDescendant("Grid");
        std::size_t made = grid->Children().size();
        std::chrono::duration<double, std::milli> filling{};
        int fillingFrames = 0;
        // Every player has his entry, and the queue is empty.
        for (; fillingFrames < kPlayers * 3 && !(bar.FriendsLoaded() && bar.IsBarComplete()); ++fillingFrames) {
            const auto start = Stopwatch::now();
            game.Step();
            filling += Stopwatch::now() - start;
            const std::size_t now = grid->Children().size();
            mostInAFrame = std::max(mostInAFrame, static_cast<int>(now) - static_cast<int>(made));
            made = now;
        }
        frames += fillingFrames;
        frameMs.push_back(fillingFrames > 0 ? filling.count() / fillingFrames : 0);
        entries = made;
        portraits.push_back(CachedPortraits(cache, ids));
        state.PauseTiming();
        bar.GetMenuBase()->Deactivate();
        game.Step(3);
        state.ResumeTiming();
    }
    state.counters["frameMs"] = frameMs.empty() ? 0 : frameMs.front();
    state.counters["frameMsAgain"] = frameMs.size() > 1 ? frameMs[1] : 0;
    state.counters["closedFrameMs"] = closed.count() / kClosedFrames;
    state.counters["framesToFill"] = static_cast<double>(frames) / static_cast<double>(state.iterations());
    state.counters["entries"] = static_cast<double>(entries);
    state.counters["mostEntriesInAFrame"] = mostInAFrame;
    state.counters["portraitsDrawn"] = portraits.empty() ? 0 : static_cast<double>(portraits.front().size());
    const bool isReused = portraits.size() > 1 && !portraits[0].empty() && portraits[0] == portraits[1];
    state.counters["portraitsReused"] = isReused ? 1 : 0;
    if (entries < static_cast<std::size_t>(kPlayers)) {
        state.SkipWithError("the bar does not list every cached player");
    }
}
BENCHMARK(FrameOfFriendBarFillingWith500Players)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace
