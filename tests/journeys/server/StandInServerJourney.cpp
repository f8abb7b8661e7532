/*
 * Plays the game against a real HTTP server instead of the local backend, so that logging in,
 * saving and the clock are checked over the wire. The fixture starts the server and its listener
 * first and gives the game the listener's address. The tests look into the server's own store to
 * see what arrived.
 */
#include <chrono>
#include <thread>

#include "app/RemoteBackend.h"
#include "backend/HttpListener.h"
#include "backend/Server.h"
#include "engine/base/Clock.h"
#include "engine/base/Files.h"
#include "engine/net/Http.h"
#include "game/foundation/time/DateTimeManager.h"
#include "tests/journeys/server/ServerJourney.h"

namespace {

/// A server of its own, as pellbrook-server runs one, which the game reaches only over the wire.
std::filesystem::path ServerFile() {
    const std::filesystem::path folder = Files::DataFolder() / "server";
    std::filesystem::create_directories(folder);
    return folder / "towns.sqlite";
}

// The listener's handler uses server, so server must be declared first: it is built before the
// listener and destroyed after it.
struct StandInServer {
    Backend::Server server{ServerFile()};
    Backend::HttpListener listener{[this](const HttpRequest& request) { return server.Answer(request); }};
};

// Bases are built in the order written, so the server listens before the game gets its address,
// and it outlives the game.
class StandInServerJourney : protected StandInServer, public ServerJourney {
protected:
    StandInServerJourney() : ServerJourney(LaunchOptions{.serverUrl = listener.Address() + "/api/"}) {}

    // Sales::CountAccepted reads the local backend, which is null here.
    int Accepted() {
        int count = 0;
        server.WithStore([&count](Backend::Store& store) {
            for (const JsonValue& batch : Backend::Player::Find(store, ServerAccess::UserId())->Journal()) {
                count += Sales::CountIn(batch);
            }
        });
        return count;
    }
};

}  // namespace

TEST_F(StandInServerJourney, APlayerStartsPlaysAndComesBackOnAServerOfAnotherProcess) {
    EnterWorld({.level = 5, .coins = 1000});
    ASSERT_NE(game.GetServices().GetRemoteBackend(), nullptr);
    EXPECT_EQ(game.GetServices().GetLocalBackend(), nullptr);
    EXPECT_EQ(Sales::Seller().LevelNumber(), 5) << "his first record came over the wire";

    Sales::Make(3);
    SendBatch();
    game.WaitUntil([this] { return Accepted() == 3; }, "the batch");
    game.KillAndRestart();
    WaitForWorld();
    EXPECT_EQ(Sales::Seller().Coins(), 1003) << "the checkpoint came before the answer to its batch";

    Sales::Make(2);
    // The last two sales were not sent with SendBatch, so the quit has to store them for the next
    // start: 1003 + 2 coins and 3 + 2 sales.
    game.Quit();
    game.Start();
    WaitForWorld();
    EXPECT_EQ(Sales::Seller().Coins(), 1005) << "what was stored at the quit";
    EXPECT_EQ(Accepted(), 5);
}

TEST_F(StandInServerJourney, TheGamesClockKeepsUpWithTheServersWhileNoCommandRuns) {
    EnterWorld({});
    constexpr auto kBetweenCommands = std::chrono::seconds(2);
    // A real sleep: the machine's clock gains two seconds while the game stands still, and a
    // single step has to catch up.
    std::this_thread::sleep_for(kBetweenCommands);
    game.Step();
    EXPECT_LT((Clock::MachineUtcNow() - NowUtc()).TotalSeconds(), 1)
        << "a line that this game writes now is stamped after one that another game wrote a second ago";
}
