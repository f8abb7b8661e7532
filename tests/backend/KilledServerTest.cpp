#include <gmock/gmock.h>
#include <httplib.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <mutex>
#include <numeric>
#include <thread>

#include "backend/store/Checkpoint.h"
#include "backend/store/Player.h"
#include "backend/store/Store.h"
#include "engine/base/Files.h"
#include "engine/base/Random.h"
#include "engine/base/Text.h"
#include "tests/support/ServerProcess.h"

namespace {

/// A few players who each send as fast as they are answered; PELLBROOK_SERVER_PLAYERS sets how many.
constexpr int kPlayers = 6;
/// As the bench's players do, each sends his town right after every tenth batch.
constexpr int kBatchesPerCheckpoint = 10;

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
        // The server may be down at that moment too.
        while (apiKey.empty()) {
            if (const httplib::Result settings = httplib::Client(address.Get()).Get("/api/StandIn/Settings")) {
                apiKey = JsonValue::Parse(settings->body)["apiKey"].AsString();
            } else {
                std::this_thread::sleep_for(std::chrono::milliseconds(50));
            }
        }
        Insist("StandIn/NewPlayer",
               JsonValue::Object(
                   {{"record", "{}"}, {"publicInfo", JsonValue::Object()}, {"run", installation}, {"sequence", 1}}));
        const JsonValue answer = Insist(
            "ProcessUserRequest", JsonValue::Object({{"method", "GetOrCreateItems"}, {"clientVersion", "1.0.0"}}));
        token = answer["sessionToken"].AsString();
        sessionId = answer["result"]["sessionId"].AsInt();
        userId = answer["result"]["userId"].AsString();
    }

    /// The error code of its answer; after every tenth, the town it led to is sent too, as the game does.
    int SendBatch(int number) {
        const JsonValue batch = JsonValue::Object(
            {{"sessionId", sessionId},
             {"requestId", number},
             {"start", number},
             {"batch", JsonValue::Array({JsonValue::Object({{"method", "SellItem"}, {"number", number}})})}});
        const int error = Insist("ProcessValidationBatch", batch)["error"]["errorCode"].AsInt();
        if (number % kBatchesPerCheckpoint == kBatchesPerCheckpoint - 1) {
            SendCheckpoint(batch, number);
        }
        return error;
    }

    void SendCheckpoint(const JsonValue& batch, int number) {
        const JsonValue answer = Insist(
            "StandIn/Checkpoint", JsonValue::Object({{"run", installation},
                                                     {"sequence", number + 2},
                                                     {"sessionId", sessionId},
                                                     {"batches", JsonValue::Array({Backend::BatchDigest(batch)})},
                                                     {"record", JsonValue::Object({{"batch", number}}).ToString()},
                                                     {"publicInfo", JsonValue::Object()}}));
        EXPECT_FALSE(answer.Has("error")) << installation << " checkpoint " << number << ": " << answer.ToString();
        checkpointed = number;
    }

    Address& address;
    std::string installation;
    std::string apiKey;
    std::string token;
    std::string userId;
    int sessionId = 0;
    /// The batch that the last answered checkpoint came after, or -1.
    int checkpointed = -1;
};

int NumberFromEnvironment(const char* name, int fallback) {
    const char* text = std::getenv(name);
    return std::max(1, ParseInt(text ? text : "").value_or(fallback));
}

}  // namespace

/// Killed at a few random moments under the players' load; for a thorough run, set PELLBROOK_SERVER_KILLS=30.
TEST(KilledServer, KeepsEveryAnsweredBatchAndTownOnceAndAnswersARepeatWithItsFirstAnswer) {
    const int kills = NumberFromEnvironment("PELLBROOK_SERVER_KILLS", 3);
    const int playerCount = NumberFromEnvironment("PELLBROOK_SERVER_PLAYERS", kPlayers);
    const int kBatchesEach = 10 * (kills + 2);
    RandomStream chance(kills);
    std::vector<int> killMoments;
    for (int kill = 0; kill < kills; ++kill) {
        killMoments.push_back(chance.Range(1, playerCount * kBatchesEach - 1));
    }
    std::ranges::sort(killMoments);

    const Files::Path file = Files::DataFolder() / "towns.sqlite";
    ServerProcess server(file);
    Address address(server.Origin());
    std::atomic<int> answered = 0;
    std::atomic<int> repeats = 0;
    std::vector<WirePlayer> players;
    for (int index = 0; index < playerCount; ++index) {
        players.emplace_back(address, "phone " + std::to_string(index));
    }

    // The client library makes what its clients share on first use: here, before they come together.
    httplib::Client(server.Origin()).Get("/first");
    std::vector<std::thread> games;
    for (WirePlayer& player : players) {
        games.emplace_back([&player, &answered, &repeats, kBatchesEach] {
            player.LogIn();
            for (int number = 0; number < kBatchesEach; ++number) {
                const int error = player.SendBatch(number);
                EXPECT_THAT(error, testing::AnyOf(0, 17)) << player.installation << " batch " << number;
                repeats += error == 17 ? 1 : 0;
                ++answered;
            }
        });
    }
    for (const int moment : killMoments) {
        while (answered < moment) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        // Between two answers too, not only just after one.
        std::this_thread::sleep_for(std::chrono::microseconds(chance.Range(0, 20'000)));
        server.Kill();
        std::this_thread::sleep_for(std::chrono::milliseconds(chance.Range(10, 200)));
        server.Restart();
        address.Set(server.Origin());
    }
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
        EXPECT_EQ(Backend::Player::Find(store, player.userId)->Record()["batch"], JsonValue(player.checkpointed))
            << player.installation;
    }
    RecordProperty("repeats", repeats.load());
    RecordProperty("kills", kills);
}
