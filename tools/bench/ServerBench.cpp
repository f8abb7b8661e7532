#include <benchmark/benchmark.h>

#include <chrono>
#include <nlohmann/json.hpp>

#include "backend/RegisterBackend.h"
#include "backend/Server.h"
#include "engine/base/Files.h"
#include "engine/base/Json.h"
#include "engine/net/HttpRequest.h"
#include "game/server/records/LocalPlayerNode.h"
#include "game/server/records/RegisterRecords.h"
#include "game/server/records/WorldNodes.h"

// Writing a player's record may cost four times a bare dump of the same text, and reading it three times a bare parse.
// A checkpoint costs the frame only its record: the local backend's disk is left to its own thread.

namespace {

constexpr int kItemCount = 5000;

Ptr<ItemNode> MakeStack(int count) {
    auto stackable = Make<StackableComponentNode>();
    stackable->count = count;
    auto item = Make<ItemNode>();
    item->components.push_back(stackable);
    return item;
}

Ptr<ItemNode> MakeBuilding(int cell) {
    auto place = Make<BuildingItemLayoutNode>();
    place->id = 1;
    place->x = cell % 100;
    place->y = cell / 100;
    auto construction = Make<BuildableBuildingComponentNode>();
    construction->appointment = Make<AppointmentNode>();
    construction->appointment->startTime = 1'700'000'000'000;
    construction->appointment->duration = 90;
    auto building = Make<BuildingItemNode>();
    building->layouts.push_back(place);
    building->components.push_back(construction);
    return building;
}

Ptr<LocalPlayerNode> MakeWealthyPlayer() {
    RegisterRecords();
    auto player = Make<LocalPlayerNode>();
    player->messages = {};
    for (int index = 0; index < kItemCount; ++index) {
        const Ptr<ItemNode> item = index % 4 == 0 ? MakeStack(index) : MakeBuilding(index);
        item->id = 200'000 + index % 500;
        item->uid = index + 1;
        player->items.push_back(item);
    }
    return player;
}

/// Runs the two in turn, so that both meet the same heap, and reports the ratio as "timesBare".
template <class Ours, class Bare>
void CompareWithBare(benchmark::State& state, Ours ours, Bare bare) {
    using Stopwatch = std::chrono::steady_clock;
    std::chrono::duration<double> oursTotal{};
    std::chrono::duration<double> bareTotal{};
    for (auto _ : state) {
        const auto start = Stopwatch::now();
        ours();
        const auto middle = Stopwatch::now();
        bare();
        bareTotal += Stopwatch::now() - middle;
        oursTotal += middle - start;
        state.SetIterationTime(std::chrono::duration<double>(middle - start).count());
    }
    state.counters["timesBare"] = oursTotal / bareTotal;
}

void WritePlayerRecord(benchmark::State& state) {
    const auto player = MakeWealthyPlayer();
    const auto json = nlohmann::json::parse(player->ToJSONString());
    CompareWithBare(
        state, [&] { benchmark::DoNotOptimize(player->ToJSONString()); },
        [&] { benchmark::DoNotOptimize(json.dump()); });
}
BENCHMARK(WritePlayerRecord)->UseManualTime()->Unit(benchmark::kMillisecond);

void ReadPlayerRecord(benchmark::State& state) {
    const std::string text = MakeWealthyPlayer()->ToJSONString();
    const auto read = [&] {
        Utils::JsonNode::Create<LocalPlayerNode>(text);
        Managed::FreeUnowned();
    };
    CompareWithBare(state, read, [&] { benchmark::DoNotOptimize(nlohmann::json::parse(text)); });
}
BENCHMARK(ReadPlayerRecord)->UseManualTime()->Unit(benchmark::kMillisecond);

/// The frame's part, which writes the record down and hands it over ("frameMs"), and what a pause or a quit right after
/// it still waits for while the backend's thread writes it to disk ("pauseMs").
void TakeCheckpoint(benchmark::State& state) {
    RegisterBackend();
    const auto player = MakeWealthyPlayer();
    Backend::Server server(Files::DataFolder() / "bench-backend.sqlite");
    HttpRequest logIn = HttpRequest::Post("/api/ProcessUserRequest", R"({"method": "GetOrCreateItems"})");
    logIn.SetHeader("X-API-Key", server.ApiKey());
    logIn.SetHeader("X-Installation-Id", "bench");
    const JsonValue answer = JsonValue::Parse(server.Answer(logIn).body);
    const std::string token = answer["sessionToken"].AsString();
    const int sessionId = answer["result"]["sessionId"].AsInt();

    using Stopwatch = std::chrono::steady_clock;
    std::chrono::duration<double, std::milli> frame{};
    std::chrono::duration<double, std::milli> pause{};
    for (auto _ : state) {
        const auto start = Stopwatch::now();
        server.SubmitCheckpoint({.sessionToken = token,
                                 .sessionId = sessionId,
                                 .batches = {},
                                 .snapshot = {.record = player->ToJSONString(), .publicInfo = {}}});
        const auto handedOver = Stopwatch::now();
        benchmark::DoNotOptimize(server.SaveCheckpoints());
        pause += Stopwatch::now() - handedOver;
        frame += handedOver - start;
        state.SetIterationTime(std::chrono::duration<double>(handedOver - start).count());
    }
    const auto iterations = static_cast<double>(state.iterations());
    state.counters["frameMs"] = frame.count() / iterations;
    state.counters["pauseMs"] = pause.count() / iterations;
}
BENCHMARK(TakeCheckpoint)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
