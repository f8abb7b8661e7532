/*
 * Runs the game against a server in a separate process and takes that server away, once in
 * mid-play and once before the game starts. Both journeys expect the connectivity dialog, restart
 * the server, tap confirm and wait for the world to go on. Sales are then counted in the server's
 * own database file, so a batch passes by what was stored, not by what the game shows.
 */
#include "backend/store/Store.h"
#include "engine/base/Files.h"
#include "tests/journeys/server/ServerJourney.h"
#include "tests/support/ServerProcess.h"

namespace {

std::filesystem::path ServerFile() {
    const std::filesystem::path folder = Files::DataFolder() / "server";
    std::filesystem::create_directories(folder);
    return folder / "towns.sqlite";
}

/// A game on pellbrook-server, which runs in a process of its own, as a player starts it.
struct ServerOfItsOwn {
    // Declared before `server`, which is built from it: members are initialised in order of
    // declaration.
    std::filesystem::path file = ServerFile();
    ServerProcess server{file};
};

/// The sales in the player's journal as the server keeps it.
int SalesKeptIn(const std::filesystem::path& file) {
    Backend::Store store(file);
    int count = 0;
    // The player must already be in the store, since the result of the lookup is dereferenced at
    // once.
    for (const JsonValue& batch : Backend::Player::Find(store, ServerAccess::UserId())->Journal()) {
        count += Sales::CountIn(batch);
    }
    return count;
}

// `ServerOfItsOwn` has to stay the first base, because the constructor of `ServerJourney` is given
// the URL of a server that must exist by then.
class KilledServerJourney : protected ServerOfItsOwn, public ServerJourney {
protected:
    KilledServerJourney() : ServerJourney(LaunchOptions{.serverUrl = server.Url()}) {}

    int Accepted() { return SalesKeptIn(file); }
};

}  // namespace

TEST_F(KilledServerJourney, TheGameComesBackThroughItsRetryDialogWhenTheServerRunsAgain) {
    EnterWorld({.coins = 100});
    Sales::Make(2);
    SendBatch();
    game.WaitUntil([this] { return Accepted() == 2; }, "the first batch");

    server.Kill();
    Sales::Make();
    SendBatch();
    ExpectDialog("ServerErrorConnectivity");

    server.Restart();
    game.Tap(kConfirm);
    game.WaitUntilGone(kDialog);
    // Two sales were stored before the kill and one was made after it, so 2 + 1 = 3 also shows
    // that none was counted twice.
    game.WaitUntil([this] { return Accepted() == 3; }, "the batch that was sent again");
    game.KillAndRestart();
    WaitForWorld();
    // 100 coins at the start and one for each of the three sales, read after a fresh start of the
    // game.
    EXPECT_EQ(Sales::Seller().Coins(), 103);
}

namespace {

/// The same server, stopped before the game starts, as when a player starts the game before the server.
struct ServerNotYetRunning : ServerOfItsOwn {
    // Runs between the two bases of the journey below: the server has been built, the game's side
    // has not.
    ServerNotYetRunning() { server.Kill(); }
};

class ServerDownAtStartJourney : protected ServerNotYetRunning, public ServerJourney {
protected:
    ServerDownAtStartJourney() : ServerJourney(LaunchOptions{.serverUrl = server.Url()}) {}
};

}  // namespace

TEST_F(ServerDownAtStartJourney, TheGameShowsItsRetryDialogAndPlaysOnOnceTheServerAnswers) {
    PreparePlayer({.coins = 100});
    ExpectDialog("ServerErrorConnectivity");
    KeepShot("server-down-at-start");
    // Confirming while the server is still down must lead back to the same dialog.
    game.Tap(kConfirm);
    game.Wait(1);
    ExpectDialog("ServerErrorConnectivity");

    server.Restart();
    game.Tap(kConfirm);
    game.WaitUntilGone(kDialog);
    WaitForWorld();
    EXPECT_EQ(Sales::Seller().Coins(), 100) << "the new player came from the server";
    Sales::Make(2);
    SendBatch();
    game.WaitUntil([this] { return SalesKeptIn(file) == 2; }, "the first batch");
}
