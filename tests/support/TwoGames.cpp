/*
 * Lets two players take turns on one server database, with at most one game running at a time.
 * Each side has its own data folder and seed, while the database lies in the common root. PlayAs
 * puts the running game down, starts the other side's and waits for its world; PutDown sends off
 * the journal and hands the clock on to both folders. Most other methods work on the running game
 * and throw a DriverError without one. A side's user id is known once it has been played.
 */
#include "tests/support/TwoGames.h"

#include "app/LocalBackend.h"
#include "app/Services.h"
#include "backend/Server.h"
#include "backend/store/Player.h"
#include "backend/store/Store.h"
#include "engine/base/Clock.h"
#include "engine/base/Files.h"
#include "engine/scene/Scenes.h"
#include "game/foundation/shell/GameConstants.h"
#include "game/foundation/shell/LoadingOptimizer.h"
#include "game/foundation/shell/MainController.h"
#include "game/gamedata/balance/DynamicDescriptionManager.h"
#include "game/items/LocalPlayer.h"
#include "game/server/GameVersion.h"
#include "game/server/requests/ServerAccess.h"
#include "game/server/requests/ServerManager.h"
#include "game/server/storage/DataStorage.h"
#include "game/social/friends/FriendVisitMenu.h"
#include "tests/support/Journey.h"

namespace {

constexpr const char* kFolders[] = {"ada", "ben"};
/// Each game its own, so that the two installations and their ids differ.
constexpr std::uint64_t kSeeds[] = {1, 2};

// The scene's name is not enough by itself: play must have begun and the loading of the main scene
// must be over.
bool IsInWorld() {
    return Scenes::CurrentName() == GameConstants::MAIN_SCENE_NAME && MainController::IsPlaying() &&
           !LoadingOptimizer::Instance()->IsLoadingMainScene();
}

}  // namespace

// The root is noted here, because ChangeGameData points the data folder elsewhere for a while and
// needs the way back.
TwoGames::TwoGames(std::string language) : root(Files::DataFolder()), language(std::move(language)) {}

TwoGames::~TwoGames() {
    // Ends the game without flushing the journal or passing on the clock, as no other game
    // follows.
    game.reset();
}

std::filesystem::path TwoGames::FolderOf(Side side) const {
    return root / kFolders[side];
}

void TwoGames::PutDown() {
    if (!game) {
        return;
    }
    // Must come before the reset: flushing needs the running game, and what is still queued would
    // not reach the database that the other player sees.
    FlushJournal();
    // Read while the game still runs, since its clock is the one to be handed on.
    const DateTime now = Clock::UtcNow();
    game.reset();
    // The next game reads the clock from its own folder, and both go on from where this one stopped.
    for (const Side side : {kAda, kBen}) {
        std::filesystem::create_directories(FolderOf(side));
        Files::Write(FolderOf(side) / "driver-clock", now.ToXml());
    }
}

void TwoGames::LetTheServerRun(double seconds, double stepSeconds, const std::function<void(Backend::Server&)>& call) {
    PutDown();
    // Both folders hold the same time after PutDown, so either would do. Before any game has been
    // played there is no such file, and the driver's start time is used.
    const DateTime start =
        DateTime::ParseXml(Files::Read(FolderOf(kAda) / "driver-clock").value_or("")).value_or(Driver::StartTime());
    {
        // With no game running, a server of its own opens the same database. The inner block
        // closes it before the clock is released and the next game starts.
        Backend::Server server(root / "server.sqlite");
        // The step must be above 0, or the loop would not end. For 100 seconds in steps of 30, the
        // calls come at 30, 60 and 90.
        for (double passed = stepSeconds; passed <= seconds; passed += stepSeconds) {
            Clock::Freeze(start.AddSeconds(passed));
            call(server);
        }
    }
    for (const Side side : {kAda, kBen}) {
        // Set to the full span and not to the last call: in that example both games go on 100
        // seconds later.
        Files::Write(FolderOf(side) / "driver-clock", start.AddSeconds(seconds).ToXml());
    }
    Clock::Reset();
}

void TwoGames::ChangeGameData(std::string_view records) {
    if (game) {
        // A running game has already read its data, so the change is refused.
        throw DriverError("The game data are changed before the first start");
    }
    const std::string balance = Journey::BalanceFileWith(records);
    for (const Side side : {kAda, kBen}) {
        std::filesystem::create_directories(FolderOf(side));
        Files::SetDataFolder(FolderOf(side));
        const Ptr<DataStorage> storage = DataStorage::CreateLocalDataStorage();
        // The balance is stored along with the app's version, in each side's own storage, so both
        // games play by the same records.
        storage->WriteAllBytes(DynamicDescriptionManager::VERSION_NAME, GameVersion::AppVersion());
        storage->WriteAllBytes(DynamicDescriptionManager::STORAGE_NAME, balance);
    }
    // Set back to the common root after the loop has left it at the second side's folder.
    Files::SetDataFolder(root);
}

void TwoGames::PlayAs(Side side, PreparedPlayer prepared) {
    PutDown();
    playing = side;
    std::filesystem::create_directories(FolderOf(side));
    // The two share the database and so meet on one server, but differ in folder and seed.
    game = std::make_unique<Driver>(LaunchOptions{.dataFolder = FolderOf(side),
                                                  .backendDatabase = root / "server.sqlite",
                                                  .seed = kSeeds[side],
                                                  .language = language});
    // Set on every start, since a reload may bring a new backend. The prepared player is copied
    // into both functions, because they outlive this call.
    game->OnEveryStart([this, prepared] {
        GetBackend().prepareNewPlayer = [prepared](LocalPlayer& newPlayer) { Prepare(newPlayer, prepared); };
    });
    WaitForWorld();
    // Only now is the login certain to be done; UserId throws for a side that has not come this
    // far.
    userIds[side] = ServerAccess::UserId();
}

Driver& TwoGames::Game() {
    if (!game) {
        throw DriverError("No game is being played");
    }
    return *game;
}

void TwoGames::WaitForWorld() {
    Game().WaitUntil(IsInWorld, "the world");
    Game().Step();
}

LocalPlayer& TwoGames::Player() {
    LocalPlayer* player = MainController::GetLocalPlayer();
    if (!player) {
        throw DriverError("No player is loaded");
    }
    return *player;
}

LocalBackend& TwoGames::GetBackend() {
    return *Game().GetServices().GetLocalBackend();
}

void TwoGames::FlushJournal() {
    ServerManager::Instance()->FlushQueues();
    // Flushing only sends the queues off. The wait makes sure that the server has answered before
    // anyone relies on the store.
    Game().WaitUntil([] { return ServerManager::Instance()->IsQueueEmpty(); }, "the server's answers");
}

std::string TwoGames::UserId(Side side) const {
    if (userIds[side].empty()) {
        throw DriverError("That player has not logged in yet");
    }
    return userIds[side];
}

void TwoGames::WithStore(const std::function<void(Backend::Store&)>& work) {
    GetBackend().server.WithStore(work);
}

std::string TwoGames::FriendCodeOf(Side side) {
    std::string code;
    WithStore([&](Backend::Store& store) {
        // Works for the side that is not being played too, as both accounts are in the shared
        // database. It must have logged in before.
        code = Backend::Player::Find(store, UserId(side))->Account()["friendCode"].AsString();
    });
    return code;
}

void TwoGames::BookmarkByCode(Side side) {
    Game().Tap("FriendsButton");
    Game().WaitUntil([] { return Menus::friendVisitMenu->FriendsLoaded(); }, "the friend bar");
    Game().Tap("FriendVisitMenu/Bar/List/View/Grid/001");
    Game().WaitFor("BookmarkFriendsMenu");
    Game().Tap("Search/Code");
    Game().Type(FriendCodeOf(side));
    Game().Tap("Search/Find");
    Game().WaitFor("Search/Found/BookmarkEntry");
    Game().Tap("Search/Found/BookmarkEntry/Add");
    Game().WaitFor("AddRelationshipConfirmMenu");
    Game().Tap("AddRelationshipConfirmMenu/Yes");
    Game().WaitUntilGone("AddRelationshipConfirmMenu");
    Game().Tap("BookmarkFriendsMenu/Close");
    // The bar is waited for a second time, so that a caller who taps in it next finds it loaded.
    Game().WaitUntil([] { return Menus::friendVisitMenu->FriendsLoaded(); }, "the friend bar again");
}

void TwoGames::VisitByCode(Side side) {
    BookmarkByCode(side);
    // A fixed place, the fourth in the bar. It holds as long as the bookmarked friend is listed
    // there.
    constexpr const char* kBookmarked = "FriendVisitMenu/Bar/List/View/Grid/003";
    Game().Tap(kBookmarked);
    Game().Tap(kBookmarked);
    // Waited for first, because the check for the world could still be true of the player's own
    // town.
    Game().WaitUntil([] { return MainController::IsVisitingFriend(); }, "the friend's town");
    WaitForWorld();
}

void TwoGames::KeepShot(std::string_view name) {
    KeepShotOf(Game(), name);
}
