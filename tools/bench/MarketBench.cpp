// The market of a player with 200 friends, each with a stall that has something on it. "OpenMarketOfManyFriends" times
// the market from the tap that opens it until the friends' stalls are listed, their answer given at once, once it
// has been opened before, and counts the requests for the friends' stalls that the later openings within the data's
// lifetime send ("requestsOnReopen", which should be 0); "firstOpenMs" is the first opening, which draws every
// portrait. "FrameOfMarketOfManyFriends" times a frame with it open, and gives beside it a frame of the same interface
// with the market closed ("closedFrameMs"), taken once the market has been opened and closed again so that both frames
// are of one warmed game: the difference is what the open market costs ("effectsMs").

#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "app/RegisterAll.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/SceneObject.h"
#include "game/debug/fakes/FakeFriendGenerator.h"
#include "game/debug/fakes/FakeServices.h"
#include "game/market/trading/TradingManager.h"
#include "game/market/trading/menus/MarketMenu.h"
#include "game/server/records/FriendNodes.h"
#include "game/server/records/MarketNodes.h"
#include "game/server/requests/ServerAccess.h"
#include "game/ui/menus/Menus.h"
#include "tools/bench/Fixtures.h"

namespace {

constexpr int kFriends = 200;
/// Enough for every entry, its pictures and the panels' slides to have come in.
constexpr int kFramesToSettle = 30;

/// Answers at once with the stalls of so many friends, and counts how often they are asked for.
class ManyFriendsMarkets : public FakeTradingService {
public:
    ManyFriendsMarkets() {
        const std::vector<Ptr<FriendNode>> friends = FakeFriendGenerator::GetRandomFriends(kFriends);
        for (int index = 0; index < kFriends; ++index) {
            Ptr<FriendNode> friendNode = index < static_cast<int>(friends.size()) ? friends[index] : Make<FriendNode>();
            friendNode->userId = fmt::format("bench-friend-{}", index);
            friendNode->level = 3 + index % 18;
            const auto market = Make<MarketFriendNode>();
            market->friendNode = friendNode;
            market->marketNode = CreateFakeMarket(*friendNode->userId);
            // Every stall has a sale up, so that every friend is listed.
            if (market->marketNode->active.empty() && market->marketNode->complete.empty()) {
                const auto sale = Make<SaleNode>();
                sale->id = FIRST_ITEM_ID;
                sale->count = 1;
                sale->price = 10;
                market->marketNode->active.push_back(sale);
            }
            ids.push_back(*friendNode->userId);
            markets[*friendNode->userId] = market;
        }
    }

    const MarketMap& friendMarketCache() const override { return markets; }
    std::vector<std::string> GetMarketFriendIds() const override { return ids; }
    void GetPlayerFriendsMarket(const std::vector<std::string>& /*friendIds*/, MultipleHandler handler) override {
        ++asked;
        MultipleMarketsResponseNode answer;
        for (const auto& [id, market] : markets) {
            answer.markets.push_back(market);
        }
        if (handler) {
            handler(answer);
        }
    }
    void GetFriendMarkets(const std::vector<std::string>& /*friendIds*/, ErrorHandler handler) override {
        ++asked;
        if (handler) {
            handler(nullptr);
        }
    }

    int asked = 0;

private:
    std::vector<std::string> ids;
    MarketMap markets;
};

/// The interface, a player who is logged in and a market that knows his friends.
ManyFriendsMarkets& StartMarket() {
    RegisterAll();
    ReadGameData();
    // The fake friends are bookmarked, which is journalled.
    StartNewPlayer(Journal::Kept);
    StartInterfaceWithoutHud();
    ServerAccess::LogIn("bench-session", "bench-player");
    auto* market = SceneObject::Create("Market")->Add<TradingManager>();
    auto service = std::make_unique<ManyFriendsMarkets>();
    ManyFriendsMarkets& markets = *service;
    market->SetService(std::move(service));
    FrameLoop::Step();
    return markets;
}

void Settle() {
    for (int frame = 0; frame < kFramesToSettle; ++frame) {
        FrameLoop::Step();
    }
}

void OpenMarketOfManyFriends(benchmark::State& state) {
    ManyFriendsMarkets& markets = StartMarket();
    MarketMenu& menu = *Menus::marketMenu;
    // The first opening also loads the menu's templates and pictures, as any menu's does, and draws the portraits.
    using Stopwatch = std::chrono::steady_clock;
    const auto firstStart = Stopwatch::now();
    menu.OpenMenu();
    FrameLoop::Step();
    const std::chrono::duration<double, std::milli> first = Stopwatch::now() - firstStart;
    Settle();
    menu.CloseMenu();
    Settle();
    const int askedBeforeReopen = markets.asked;
    for (auto _ : state) {
        menu.OpenMenu();
        FrameLoop::Step();
        state.PauseTiming();
        Settle();
        menu.CloseMenu();
        Settle();
        state.ResumeTiming();
    }
    state.counters["requestsOnReopen"] = markets.asked - askedBeforeReopen;
    state.counters["firstOpenMs"] = first.count();
    state.counters["friendsListed"] = static_cast<double>(TradingManager::instance()->friendMarketView().size());
    ServerAccess::LogOut();
    FrameLoop::Shutdown();
}
BENCHMARK(OpenMarketOfManyFriends)->Unit(benchmark::kMillisecond)->Iterations(10);

void FrameOfMarketOfManyFriends(benchmark::State& state) {
    StartMarket();
    MarketMenu& menu = *Menus::marketMenu;
    // The first frames after the start, and the first opening, load and paint what later frames find ready.
    menu.OpenMenu();
    Settle();
    menu.CloseMenu();
    Settle();

    using Stopwatch = std::chrono::steady_clock;
    constexpr int kClosedFrames = 200;
    const auto closedStart = Stopwatch::now();
    for (int frame = 0; frame < kClosedFrames; ++frame) {
        FrameLoop::Step();
    }
    const std::chrono::duration<double, std::milli> closed = Stopwatch::now() - closedStart;
    menu.OpenMenu();
    Settle();
    std::chrono::duration<double, std::milli> open{};
    for (auto _ : state) {
        const auto frameStart = Stopwatch::now();
        FrameLoop::Step();
        open += Stopwatch::now() - frameStart;
    }
    const double closedMs = closed.count() / kClosedFrames;
    state.counters["closedFrameMs"] = closedMs;
    state.counters["effectsMs"] =
        open.count() / static_cast<double>(std::max<benchmark::IterationCount>(1, state.iterations())) - closedMs;
    ServerAccess::LogOut();
    FrameLoop::Shutdown();
}
BENCHMARK(FrameOfMarketOfManyFriends)->Unit(benchmark::kMillisecond);

}  // namespace
