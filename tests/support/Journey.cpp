/*
 * Drives the whole game through its Driver, and reads back what it sent to the server and the
 * collector. A test first sets up the game data and the new player, then enters the world, plays,
 * and takes the commands or counts the reports. Loading helpers wait on the state of the world,
 * and looking helpers change the window or the clock and then check the screen. Taking commands is
 * stateful: the batches already taken are remembered for the length of the test.
 */
#include "tests/support/Journey.h"

#include <fmt/core.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "app/LocalBackend.h"
#include "app/RemoteBackend.h"
#include "app/Services.h"
#include "backend/services/Analytics.h"
#include "backend/services/Reports.h"
#include "engine/base/Clock.h"
#include "engine/base/Xml.h"
#include "engine/render/Screen.h"
#include "game/foundation/shell/MainController.h"
#include "game/gamedata/balance/DynamicDescriptionManager.h"
#include "game/gamedata/descriptions/DescriptionDatabase.h"
#include "game/items/LocalPlayer.h"
#include "game/items/levels/LevelDescription.h"
#include "game/orders/model/OrderIngredient.h"
#include "game/orders/restaurant/RestaurantOrderItem.h"
#include "game/orders/restaurant/RestaurantOrdersManager.h"
#include "game/server/GameVersion.h"
#include "game/server/requests/ServerManager.h"
#include "game/server/storage/DataStorage.h"
#include "tools/drive/AtRest.h"
#include "tools/drive/Unfinished.h"
#include "tools/drive/WindowSizes.h"

namespace {

/// Takes out the orders that filled the empty board, which are those created before anything else befell an order.
void DropFirstOrders(std::vector<JsonValue>& commands) {
    // Commands about other things are stepped over and kept, and the first order command that is
    // not a creation ends the search. So of create, create, badge update, create, serve, create,
    // the first three creations go and the last one stays.
    for (auto command = commands.begin(); command != commands.end();) {
        const std::string method = (*command)["method"].AsString();
        if (method == "CreateRestaurantOrder") {
            command = commands.erase(command);
        } else if (method.find("RestaurantOrder") == std::string::npos) {
            ++command;
        } else {
            return;
        }
    }
}

}  // namespace

std::string Journey::BalanceFileWith(std::string_view records) {
    const std::string builtIn = DynamicDescriptionManager::LoadBuiltInXml();
    // The first line is kept apart as it is, and the XML starts after it. Without a newline, npos
    // + 1 wraps round to 0, so the whole text is parsed and nothing is put in front.
    const std::size_t secondLine = builtIn.find('\n') + 1;
    XmlElement root = XmlElement::Parse(builtIn.substr(secondLine));
    // A record with a known id takes the place of the old one, and one with a new id is simply
    // added. The record moves to the end of the root either way.
    for (const XmlElement& record : XmlElement::Parse("<group>" + std::string(records) + "</group>").Children()) {
        for (const XmlElement& existing : root.Children()) {
            if (existing.Attribute("id") == record.Attribute("id")) {
                root.RemoveChild(existing);
            }
        }
        root.AddCopy(record);
    }
    std::string line = root.ToString();
    // The XML has to stay on the one line after the first, so its own newlines become spaces.
    std::ranges::replace(line, '\n', ' ');
    return builtIn.substr(0, secondLine) + line;
}

// Each call starts again from the built-in file and overwrites the stored one, so a second call
// drops the records of the first. Pass all changes together.
void Journey::ChangeGameData(std::string_view records) {
    const Ptr<DataStorage> storage = DataStorage::CreateLocalDataStorage();
    storage->WriteAllBytes(DynamicDescriptionManager::VERSION_NAME, GameVersion::AppVersion());
    storage->WriteAllBytes(DynamicDescriptionManager::STORAGE_NAME, BalanceFileWith(records));
}

void Journey::PreparePlayer(PreparedPlayer player) {
    // Every start makes a new backend, so the hook is set again at each start rather than once.
    // The player is captured by value because the hook outlives this call.
    game.OnEveryStart([this, player] {
        const auto prepare = [player](LocalPlayer& newPlayer) { Prepare(newPlayer, player); };
        if (RemoteBackend* remote = game.GetServices().GetRemoteBackend()) {
            remote->prepareNewPlayer = prepare;
        } else {
            GetBackend().prepareNewPlayer = prepare;
        }
    });
}

void Journey::EnterWorld(PreparedPlayer player) {
    PreparePlayer(std::move(player));
    WaitForWorld();
}

bool Journey::IsInWorld() {
    return IsInTown();
}

void Journey::WaitForWorld() {
    game.WaitUntil(IsInWorld, "the world");
    // One more frame after the scene is there, in which its components start.
    game.Step();
}

void Journey::RestartIntoWorld() {
    game.Restart();
    WaitForWorld();
}

void Journey::ReloadIntoWorld() {
    MainController::Instance()->ReloadGame();
    // The old world is still up right after the reload is asked for. Without this wait,
    // WaitForWorld would be satisfied by it and return at once.
    game.WaitUntil([] { return !IsInWorld(); }, "the reload");
    WaitForWorld();
}

void Journey::WaitUntilAtRest() {
    ::WaitUntilAtRest(game);
}

void Journey::LevelUpByTheMenu() {
    // The experience added is the full amount of the current level, whatever the player already
    // has towards it.
    Player().AddExp(Player().Level()->exp);
    game.Wait(1);
    game.WaitUntil([this] { return game.CanTap("Next"); }, "the unlocks");
    game.Tap("Next");
    game.WaitUntil([this] { return game.CanTap("Collect Rewards"); }, "the rewards");
    game.Tap("Collect Rewards");
}

void Journey::StockOrder(const OrderItem& order) {
    // Counts are added on top of the stock without looking at what is there. Two orders that ask
    // for 2 and 1 of the same dish therefore leave 3 more, enough for both.
    for (const OrderIngredient* line : order.OrderIngredients()) {
        Player().AddItems(line->ingredientItemDescription, line->count);
    }
}

void Journey::ServeAnOrder() {
    // All orders are stocked, not just one, so it does not matter which of them the ready pin
    // below belongs to.
    for (const RestaurantOrderItem* order : RestaurantOrdersManager::Instance()->AllOrders()) {
        StockOrder(*order);
    }
    game.Tap("OrdersButton");
    game.Wait(0.6);
    game.Tap("ReadyPin");
    game.Tap("JobsMapMenu/Serve");
    game.WaitUntilGone("JobsMapMenu", 1);
}

LocalPlayer& Journey::Player() {
    LocalPlayer* player = MainController::GetLocalPlayer();
    if (!player) {
        throw DriverError("No player is loaded");
    }
    return *player;
}

void Journey::KeepShot(std::string_view name) const {
    KeepShotOf(game, name);
}

void Journey::AtEverySize(const std::function<void(const std::string& size)>& look) {
    // HasFatalFailure speaks for the whole test so far. A failure from before this call must not
    // count as one at the first size, or the loop would stop there; in that case all sizes are
    // looked at.
    const bool hadFailed = testing::Test::HasFatalFailure();
    for (const auto& [width, height] : kWindowSizes) {
        Screen::SetSize(width, height);
        game.Wait(1);
        look(fmt::format("{}x{}", width, height));
        if (!hadFailed && testing::Test::HasFatalFailure()) {
            return;
        }
    }
}

void Journey::ExpectWholeAtEverySize(const std::string& what,
                                     const std::function<void(const std::string& size)>& alsoAt) {
    const Vec2 window = Screen::Size();
    AtEverySize([&](const std::string& size) {
        for (const Unfinished& found : FindLayoutFaults()) {
            // A non-fatal failure, so one run reports the faults of all the sizes and the window
            // still gets its size back.
            ADD_FAILURE() << what << " at " << size << ": " << found.Describe();
        }
        if (alsoAt) {
            alsoAt(size);
        }
    });
    Screen::SetSize(static_cast<int>(window.x), static_cast<int>(window.y));
    game.Wait(1);
}

void Journey::ExpectToCloseWithItsCountdown(const std::string& menu, const std::string& label, const DateTime& end) {
    game.SkipTo(end.AddSeconds(-60));
    // Half a second into the last minute 59.5 seconds are left, which rounds up to 1m 0s or down
    // to 59s.
    game.Wait(0.5);
    EXPECT_THAT(game.TextOf(label), testing::AnyOf("Ends in 1m 0s", "Ends in 59s"));
    game.SkipTo(end.AddSeconds(-1));
    game.Wait(0.5);
    EXPECT_EQ(game.TextOf(label), "Ends in 1s");
    // The clock stood half a second before the end, so this second carries it half a second past.
    game.Wait(1);
    EXPECT_FALSE(game.Shows(menu)) << menu << " stays open past the end of its countdown";
}

// Needs a game that runs on the local backend, as the pointer is followed unchecked.
// PreparePlayer, which also serves a remote one, asks for that first.
LocalBackend& Journey::GetBackend() const {
    return *game.GetServices().GetLocalBackend();
}

void Journey::FlushJournal() {
    ServerManager::Instance()->FlushQueues();
    game.WaitUntil([] { return ServerManager::Instance()->IsQueueEmpty(); }, "the server's answers");
}

std::vector<JsonValue> Journey::TakeCommands() {
    FlushJournal();
    std::vector<JsonValue> commands;
    // The wire is read from its beginning on each call, so the digests in takenBatches are what
    // tells new batches from those already given out or sent again.
    for (const Exchange& exchange : game.Wire("/ProcessValidationBatch")) {
        const JsonValue batch = exchange.RequestJson();
        const std::string identity = Backend::BatchDigest(batch);
        if (std::ranges::count(takenBatches, identity) == 0) {
            takenBatches.push_back(identity);
            // The shop's badges come and go by themselves, with every load and level, and the achievements count
            // along with almost everything.
            std::ranges::copy_if(batch["batch"].Items(), std::back_inserter(commands), [&](const JsonValue& command) {
                const std::string method = command["method"].AsString();
                if (method == "ReportAchievementProgress") {
                    return keepsAchievementProgress;
                }
                // A badge update without any view ids is dropped as noise, while one that names
                // views is kept.
                return method != "UpdateBadgeStates" || command["viewIds"].Size() > 0;
            });
        }
    }
    // The flag is set by the first call even if that call finds no commands, so later calls never
    // drop orders.
    if (!std::exchange(hasTakenCommands, true)) {
        DropFirstOrders(commands);
    }
    return commands;
}

std::vector<JsonValue> Journey::Collected(std::string_view eventName) {
    // The collector is posted to in the background.
    constexpr double kPostSeconds = 0.2;
    game.Wait(kPostSeconds);
    std::vector<JsonValue> events;
    // Reads without removing: unlike TakeCommands, a second call gives the earlier events again.
    GetBackend().server.WithStore([&](Backend::Store& store) {
        for (const std::string& report : Backend::KeptReports(store, Backend::kAnalyticsReports)) {
            if (JsonValue event = JsonValue::Parse(report); event["eventName"].AsString() == eventName) {
                events.push_back(std::move(event));
            }
        }
    });
    return events;
}

int Journey::CountReported(std::string_view eventName) {
    // Long enough for the analytics queue to be sent.
    constexpr double kSendSeconds = 65;
    // An empty lastCounted equals no time, so the first count always waits. Three counts in a row
    // take 65 seconds once and 0.2 seconds each for Collected, 65.6 in all.
    if (lastCounted != Clock::UtcNow()) {
        game.Wait(kSendSeconds);
    }
    const int count = static_cast<int>(Collected(eventName).size());
    // Taken after Collected, whose own wait moves the clock; an earlier reading would never match
    // at the next call.
    lastCounted = Clock::UtcNow();
    return count;
}

std::vector<std::string> Journey::TakeMethods() {
    std::vector<std::string> methods;
    for (const JsonValue& command : TakeCommands()) {
        methods.push_back(command["method"].AsString());
    }
    return methods;
}
