// The busy player's town, livened and written down as the server keeps it, for the server's neighbours.

#include <fmt/format.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <vector>

#include "app/LocalBackend.h"
#include "app/Services.h"
#include "backend/store/Player.h"
#include "engine/base/Clock.h"
#include "engine/base/Files.h"
#include "game/items/costs/CostGroupDescription.h"
#include "game/items/levels/LevelDescription.h"
#include "game/orders/truck/FoodTruckOrderIngredient.h"
#include "game/orders/truck/FoodTruckOrderItem.h"
#include "game/production/functional/FunctionalBuildingComponent.h"
#include "game/production/functional/FunctionalBuildingDescription.h"
#include "game/server/requests/ServerAccess.h"
#include "game/world/buildings/Building.h"
#include "game/world/buildings/BuildingManager.h"
#include "tests/journeys/quests/levelup/LevelUpJourney.h"

namespace {

constexpr int kTruckStop = 204004;
/// How he is getting on, for whoever watches a run.
constexpr int kRoundsBetweenReports = 10;
constexpr int kRoundsBetweenRestarts = 5;
/// What the account and the session hold, whatever the checkpoint says.
constexpr const char* kAccountFields[] = {"userId", "createdAt", "friendCode", "secret", "gameVersion"};

}  // namespace

// Runs between reaching a level and WriteDown, so whatever it sets going becomes part of the saved
// town. The arcade and truck steps pass over what is not possible yet, so a town without a truck
// order or an affordable machine is still written.
void LevelUpJourney::Liven() {
    Settle();
    CollectReady();
    Cook();
    StockTheArcade();
    AskForHelpWithTheTruck();
    Settle();
}

void LevelUpJourney::StockTheArcade() {
    // The list is fetched once, while the cost is checked against the player again for each
    // machine, so what earlier stockings spent counts against later ones.
    const std::vector<Building*> owned =
        BuildingManager::Instance()->GetBuildingsWithComponent<FunctionalBuildingComponent>();
    for (Building* building : owned) {
        const auto& machine = *building->baseItem->FindComponent<FunctionalBuildingComponent>();
        const CostGroupDescription* cost = machine.functionalBuildingDescription->productionCost;
        // A machine without a production cost counts as affordable.
        if (!building->IsBuildingCompleted() || !machine.CanActivate() || (cost && !cost->CanAfford(Player()))) {
            continue;
        }
        if (TapBuilding(*building, [&] { return game.Shows("FunctionalBuildingActivationMenu/Close"); }) &&
            game.CanTap("FunctionalBuildingActivationMenu/Stock")) {
            game.Tap("FunctionalBuildingActivationMenu/Stock");
            game.Wait(0.5);
        }
        CloseMenus();
        Settle();
    }
}

// Asks for one ingredient at most per call: the first line that is neither complete nor already
// asked for.
void LevelUpJourney::AskForHelpWithTheTruck() {
    Building* stop = BuildingManager::Instance()->GetBuildingWithId(kTruckStop);
    const auto* order = Player().FindItemWithType<FoodTruckOrderItem>();
    if (!stop || !stop->IsBuildingCompleted() || !order || !order->IsRunning()) {
        return;
    }
    const auto lines = order->OrderIngredients();
    // `open` points into `lines`, so the list has to stay a named local until the slot index has
    // been read.
    const auto open = std::ranges::find_if(
        lines, [](const FoodTruckOrderIngredient* line) { return !line->IsComplete() && !line->HasRequestHelp(); });
    if (open == lines.end() || !TapBuilding(*stop, [&] { return game.Shows("FoodTruckMenu/Close"); })) {
        return CloseMenus();
    }
    // The menu names its lines by slot index, which need not be the position in the list.
    game.Tap(fmt::format("Line{}", (*open)->SlotIndex()));
    game.Wait(0.3);
    CloseIfThere("Detail/Ask");
    CloseMenus();
}

// Flushing the journal, stepping the game and saving checkpoints come before the store is read, so
// that the record includes the latest play.
JsonValue LevelUpJourney::WrittenDown(int level) {
    FlushJournal();
    game.Step();
    EXPECT_TRUE(GetBackend().server.SaveCheckpoints());
    JsonValue town;
    GetBackend().server.WithStore([&](Backend::Store& store) {
        const Backend::Player player = *Backend::Player::Find(store, ServerAccess::UserId());
        JsonValue record = player.Record();
        for (const char* field : kAccountFields) {
            record.Remove(field);
        }
        // Messages are emptied rather than removed, so the field is still there as an array.
        record.Set("messages", JsonValue::Array());
        // "level" is the level asked for, and the player may already be above it.
        town = JsonValue::Object({{"level", level},
                                  {"writtenAt", Clock::UtcNow().EpochMilliseconds()},
                                  {"publicInfo", player.PublicInfo()},
                                  {"record", std::move(record)}});
    });
    return town;
}

void LevelUpJourney::WriteDown(int level, std::uint64_t seed) {
    const JsonValue town = WrittenDown(level);
    // Not among the assets while they play, so that no run meets the towns of another.
    const Files::Path folder = std::filesystem::current_path() / "neighbour-towns";
    std::filesystem::create_directories(folder);
    // Level 7 with seed 42 gives town-07-42.json, and a later run with the same pair writes to the
    // same path.
    const Files::Path file = folder / fmt::format("town-{:02}-{}.json", level, seed);
    // A failed write ends only this method: the test is marked as failed, but the caller goes on
    // to the next level.
    ASSERT_TRUE(Files::Write(file, town.ToString() + "\n")) << file;
}

// `levels` should ascend, since a level already passed needs no more rounds and its town is
// written at once. `mostRounds` is one budget for the whole list, because `round` is not reset
// between levels.
void LevelUpJourney::PlayAndWriteDownTowns(std::span<const int> levels, std::uint64_t seed, int mostRounds,
                                           const std::function<void(int)>& play) {
    int round = 0;
    for (const int level : levels) {
        while (round < mostRounds && Player().LevelNumber() < level) {
            play(++round);
            if (round % kRoundsBetweenReports == 0) {
                ReportProgress(round);
            }
            if (round % kRoundsBetweenRestarts == 0) {
                RestartIntoWorld();
            }
        }
        // Reached with too low a level only when the rounds have run out; it then returns, so no
        // later town is written.
        ASSERT_GE(Player().LevelNumber(), level) << "after " << round << " rounds: " << game.DescribeScreen();
        Liven();
        WriteDown(level, seed);
    }
}

void LevelUpJourney::ReportProgress(int round) {
    fmt::print("round {}: level {}, {} of {} experience, {} coins, {} orders served\n", round, Player().LevelNumber(),
               Player().Exp(), Player().Level()->exp, Player().Coins(), Player().OrdersComplete());
    // Without the flush, a redirected run could hold its reports back in the buffer.
    std::fflush(stdout);
}
