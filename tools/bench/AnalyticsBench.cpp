#include <benchmark/benchmark.h>

#include <algorithm>

#include "app/RegisterAll.h"
#include "engine/net/Http.h"
#include "game/analytics/ZarvoAnalyticsEvent.h"
#include "game/analytics/suite/AnalyticsSuite.h"
#include "game/analytics/suite/GooglePubSubAnalyticsPlatform.h"
#include "game/foundation/shell/MainController.h"
#include "tools/drive/Driver.h"

namespace {

constexpr int kUp = 200;
constexpr int kDown = 503;

std::size_t QueuedEvents() {
    std::size_t queued = 0;
    for (const IAnalyticsPlatform* platform : MainController::Instance()->GetAnalyticsSuite()->Platforms()) {
        if (const auto* collector = dynamic_cast<const GooglePubSubAnalyticsPlatform*>(platform)) {
            queued += collector->Queue().size();
        }
    }
    return queued;
}

/// Builds an event for the player, with its breadcrumb, and hands it to the collector. The argument is the status
/// that the collector answers with: while it is down, the queue has to stay short.
void SendAnalyticsEvent(benchmark::State& state) {
    RegisterAll();
    Driver game;
    game.Wait(1);
    const int status = static_cast<int>(state.range(0));
    Http::AddRouter([status](const HttpRequest&, HttpRoute& route) { route.answer = HttpResponse{.status = status}; });
    std::size_t longestQueue = 0;
    for (auto _ : state) {
        ZarvoAnalyticsEvent(AnalyticsEventName::uiInteraction, MainController::GetLocalPlayer()).Send();
        state.PauseTiming();
        game.Step();
        longestQueue = std::max(longestQueue, QueuedEvents());
        state.ResumeTiming();
    }
    state.counters["longestQueue"] = static_cast<double>(longestQueue);
}
BENCHMARK(SendAnalyticsEvent)->Arg(kUp)->Arg(kDown)->Iterations(500)->Unit(benchmark::kMicrosecond);

}  // namespace
