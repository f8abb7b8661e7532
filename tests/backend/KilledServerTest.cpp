#include <gmock/gmock.h>
#include <httplib.h>

#include <atomic>
#include <mutex>
#include <numeric>
#include <thread>

#include "backend/store/Player.h"
#include "backend/store/Store.h"
#include "engine/base/Files.h"
#include "tests/support/ServerProcess.h"

namespace {

constexpr int kPlayers = 6;
constexpr int kBatchesEach = 25;
constexpr int kAnsweredBeforeTheKill = 40;

/// Where the players send their requests: the server's address changes when it starts again.
class Address {
public:
    explicit Address(std::string origin) : origin(std::move(origin)) {}

    std::string Get() {
        const std::lock_guard lock(mutex);
        return origin;
    }

    void Set(std::string newOrigin) {
        const std::lock_guard lock(mutex);
        origin = std::move(newOrigin);
    }

private:
    std::mutex mutex;
    std::string origin;
};

/// A game as the server sees it: it sends each batch until it is answered, with the same request id each time.
class WirePlayer {
public:
    WirePlayer(Address& address, std::string installation) : address(address), installation(std::move(installation)) {}

    /// Null while the server cannot be reached.
    JsonValue Post(const std::string& path, const JsonValue& body) const {
        httplib::Client client(address.Get());
        client.set_connection_timeout(1);
        client.set_read_timeout(10);
        httplib::Headers headers = {{"X-API-Key", apiKey}, {"X-Installation-Id", installation}};
        if (!token.empty()) {
            headers.emplace("X-Session-Token", token);
        }
        const httplib::Result result = client.Post("/api/" + path, headers, body.ToString(), "application/json");
        return result ? JsonValue::TryParse(result->body).value_or(nullptr) : JsonValue();
    }

    JsonValue Insist(const std::string& path, JsonValue body) {
        for (int attempt = 0;; ++attempt) {
            if (attempt > 0) {
                body.Set("retry", true);
                std::this_thread::sleep_for(std::chrono::milliseconds(50));
            }
            JsonValue answer = Post(path, body);
            if (answer.IsObject() && answer["error"]["serviceCode"] != JsonValue(30)) {
                return answer;
            }
        }
    }

    void LogIn() {
        httplib::Client client(address.Get());
        apiKey = JsonValue::Parse(client.Get("/api/StandIn/Settings")->body)["apiKey"].AsString();
        Insist("StandIn/NewPlayer",
               JsonValue::Object(
                   {{"record", "{}"}, {"publicInfo", JsonValue::Object()}, {"run", installation}, {"sequence", 1}}));
        const JsonValue answer = Insist(
            "ProcessUserRequest", JsonValue::Object({{"method", "GetOrCreateItems"}, {"clientVersion", "1.0.0"}}));
        token = answer["sessionToken"].AsString();
        sessionId = answer["result"]["sessionId"].AsInt();
        userId = answer["result"]["userId"].AsString();
    }

    /// The error code of its answer.
    int SendBatch(int number) {
        const JsonValue batch = JsonValue::Object(
            {{"sessionId", sessionId},
             {"requestId", number},
             {"start", number},
             {"batch", JsonValue::Array({JsonValue::Object({{"method", "SellItem"}, {"number", number}})})}});
        return Insist("ProcessValidationBatch", batch)["error"]["errorCode"].AsInt();
    }

    Address& address;
    std::string installation;
    std::string apiKey;
    std::string token;
    std::string userId;
    int sessionId = 0;
};

}  // namespace

TEST(KilledServer, KeepsEveryAnsweredBatchOnceAndAnswersARepeatWithItsFirstAnswer) {
    const Files::Path file = Files::DataFolder() / "towns.sqlite";
    ServerProcess server(file);
    Address address(server.Origin());
    std::atomic<int> answered = 0;
    std::atomic<int> repeats = 0;
    std::vector<WirePlayer> players;
    for (int index = 0; index < kPlayers; ++index) {
        players.emplace_back(address, "phone " + std::to_string(index));
    }

    // The client library makes what its clients share on first use: here, before they come together.
    httplib::Client(server.Origin()).Get("/first");
    std::vector<std::thread> games;
    for (WirePlayer& player : players) {
        games.emplace_back([&player, &answered, &repeats] {
            player.LogIn();
            for (int number = 0; number < kBatchesEach; ++number) {
                const int error = player.SendBatch(number);
                EXPECT_THAT(error, testing::AnyOf(0, 17)) << player.installation << " batch " << number;
                repeats += error == 17 ? 1 : 0;
                ++answered;
            }
        });
    }
    while (answered < kAnsweredBeforeTheKill) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    server.Kill();
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    server.Restart();
    address.Set(server.Origin());
    for (std::thread& game : games) {
        game.join();
    }
    EXPECT_TRUE(server.Stop());

    Backend::Store store(file);
    for (const WirePlayer& player : players) {
        std::vector<int> numbers;
        for (const JsonValue& batch : Backend::Player::Find(store, player.userId)->Journal()) {
            numbers.push_back(batch["batch"][0]["number"].AsInt());
        }
        std::vector<int> expected(kBatchesEach);
        std::iota(expected.begin(), expected.end(), 0);
        EXPECT_EQ(numbers, expected) << player.installation;
    }
    RecordProperty("repeats", repeats.load());
}
