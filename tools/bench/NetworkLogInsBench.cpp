// Users of the pretend social network who sign up one after another on one server, as the phones of a town of players
// do, each becoming everybody's friend: how long the first and the last sign-ups take ("firstMs", "lastMs", the medians
// of the first and the last hundred, their ratio "lastPerFirst"), how large the database is then ("databaseMB"), and
// how long the last one's first hundred friends take, as the game asks for them ("friendsMs").

#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "backend/RegisterBackend.h"
#include "backend/Server.h"
#include "backend/store/Store.h"
#include "engine/base/Json.h"
#include "engine/base/TemporaryFolder.h"

namespace {

using Stopwatch = std::chrono::steady_clock;
using Milliseconds = std::chrono::duration<double, std::milli>;

constexpr int kMeasured = 100;
constexpr double kBytesPerMegabyte = 1e6;
constexpr int kByte = 0xff;
/// As the game's social platform manager loads them.
constexpr const char* kFriendsAsTheGameAsks = "/me/friends?fields=id,first_name,last_name,picture&limit=100";

double Median(std::vector<double> times) {
    std::ranges::sort(times);
    return times.empty() ? 0 : times[times.size() / 2];
}

/// As from the phone of that number, each on an address of its own.
JsonValue Post(Backend::Server& server, const std::string& operation, const JsonValue& body, int phone) {
    HttpRequest request = HttpRequest::Post("/graph/" + operation, body.ToString());
    request.SetHeader("X-API-Key", server.ApiKey());
    request.peer = fmt::format("10.{}.{}.{}", phone >> 16 & kByte, phone >> 8 & kByte, phone & kByte);
    return JsonValue::Parse(server.Answer(request).body);
}

void NetworkLogIns(benchmark::State& state) {
    RegisterBackend();
    const int users = static_cast<int>(state.range(0));
    for (auto _ : state) {
        const TemporaryFolder folder;
        Backend::Server server(folder.Path() / "server.sqlite");
        std::vector<double> times;
        std::string token;
        for (int user = 0; user < users; ++user) {
            const auto start = Stopwatch::now();
            const JsonValue login =
                Post(server, "Login",
                     JsonValue::Object({{"userId", ""}, {"permissions", JsonValue::Array({"user_friends"})}}), user);
            times.push_back(Milliseconds(Stopwatch::now() - start).count());
            token = login["access_token"].AsString();
        }
        const auto start = Stopwatch::now();
        benchmark::DoNotOptimize(
            Post(server, "Call", JsonValue::Object({{"token", token}, {"query", kFriendsAsTheGameAsks}}), users - 1));
        state.counters["friendsMs"] = Milliseconds(Stopwatch::now() - start).count();
        std::int64_t bytes = 0;
        server.WithStore([&bytes](Backend::Store& store) {
            bytes = store.One("PRAGMA page_count").AsInt64() * store.One("PRAGMA page_size").AsInt64();
        });
        const double first = Median({times.begin(), times.begin() + std::min(kMeasured, users)});
        const double last = Median({times.end() - std::min(kMeasured, users), times.end()});
        state.counters["firstMs"] = first;
        state.counters["lastMs"] = last;
        state.counters["lastPerFirst"] = last / first;
        state.counters["databaseMB"] = static_cast<double>(bytes) / kBytesPerMegabyte;
    }
}
BENCHMARK(NetworkLogIns)->Arg(4000)->Arg(10000)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
