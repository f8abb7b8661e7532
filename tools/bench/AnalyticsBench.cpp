#include <benchmark/benchmark.h>

#include "app/RegisterAll.h"
#include "engine/net/Http.h"
#include "game/analytics/ZarvoAnalyticsEvent.h"
#include "game/foundation/shell/MainController.h"
#include "tools/drive/Driver.h"

namespace {

void SendAnalyticsEvent(benchmark::State& state) {
    RegisterAll();
    Driver game;
    game.Wait(1);
    Http::AddRouter([](const HttpRequest&, HttpRoute& route) { route.answer = HttpResponse{.status = 200}; });
    for (auto _ : state) {
        ZarvoAnalyticsEvent(AnalyticsEventName::uiInteraction, MainController::GetLocalPlayer()).Send();
        state.PauseTiming();
        game.Step();
        state.ResumeTiming();
    }
}
BENCHMARK(SendAnalyticsEvent)->Iterations(500)->Unit(benchmark::kMicrosecond);

}  // namespace
