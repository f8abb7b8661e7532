// The towns of the server's neighbours, played by the level-up journey's busy player. Each run starts a new player
// from a seed of its own and plays him on; whenever he reaches one of its levels, his kitchens are set cooking, his
// arcade stocked and a line of his truck put up for help, and the town is written down as the server keeps it, named
// by its level and its run's seed. The player levels up by the story, which ends at level 15. The runs
// are made by hand, when the game has changed enough for the towns to look old, each beside the others, and write into
// neighbour-towns/ in the folder they run in, from where the towns are copied to assets/backend/neighbours/:
//
//     cd build/release && for run in 0 1 2 3; do
//         ./pellbrook-tests --gtest_also_run_disabled_tests --gtest_filter="*NeighbourTowns*/$run" & done; wait

#include <fmt/format.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <vector>

#include "app/LocalBackend.h"
#include "app/Services.h"
#include "backend/store/Player.h"
#include "engine/base/Clock.h"
#include "engine/base/Files.h"
#include "engine/base/Random.h"
#include "game/items/costs/CostGroupDescription.h"
#include "game/orders/truck/FoodTruckOrderIngredient.h"
#include "game/orders/truck/FoodTruckOrderItem.h"
#include "game/production/functional/FunctionalBuildingComponent.h"
#include "game/production/functional/FunctionalBuildingDescription.h"
#include "game/server/requests/ServerAccess.h"
#include "game/world/buildings/Building.h"
#include "game/world/buildings/BuildingManager.h"
#include "tests/journeys/quests/levelup/LevelUpJourney.h"

namespace {

struct TownRun {
    std::uint64_t seed = 0;
    /// The levels at which his town is written down, in rising order.
    std::vector<int> levels;
};

constexpr int kMostRounds = 400;
constexpr int kRoundsBetweenRestarts = 5;
constexpr int kTruckStop = 204004;
/// What the account and the session hold, whatever the checkpoint says.
constexpr const char* kAccountFields[] = {"userId", "createdAt", "friendCode", "secret", "gameVersion"};

class NeighbourTowns : public LevelUpJourney, public testing::WithParamInterface<TownRun> {
protected:
    /// What a visitor should find: dishes on the way, the arcade at work and the truck asking for a hand.
    void Liven() {
        Settle();
        CollectReady();
        Cook();
        StockTheArcade();
        AskForHelpWithTheTruck();
        Settle();
    }

    void StockTheArcade() {
        const std::vector<Building*> owned =
            BuildingManager::Instance()->GetBuildingsWithComponent<FunctionalBuildingComponent>();
        for (Building* building : owned) {
            const auto& machine = *building->baseItem->FindComponent<FunctionalBuildingComponent>();
            const CostGroupDescription* cost = machine.functionalBuildingDescription->productionCost;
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

    void AskForHelpWithTheTruck() {
        Building* stop = BuildingManager::Instance()->GetBuildingWithId(kTruckStop);
        const auto* order = Player().FindItemWithType<FoodTruckOrderItem>();
        if (!stop || !stop->IsBuildingCompleted() || !order || !order->IsRunning()) {
            return;
        }
        const auto lines = order->OrderIngredients();
        const auto open = std::ranges::find_if(
            lines, [](const FoodTruckOrderIngredient* line) { return !line->IsComplete() && !line->HasRequestHelp(); });
        if (open == lines.end() || !TapBuilding(*stop, [&] { return game.Shows("FoodTruckMenu/Close"); })) {
            return CloseMenus();
        }
        game.Tap(fmt::format("Line{}", (*open)->SlotIndex()));
        game.Wait(0.3);
        CloseIfThere("Detail/Ask");
        CloseMenus();
    }

    /// As the server keeps him, less what is his account's.
    void WriteDown(int level) {
        FlushJournal();
        game.Step();
        ASSERT_TRUE(GetBackend().server.SaveCheckpoints());
        JsonValue town;
        GetBackend().server.WithStore([&](Backend::Store& store) {
            const Backend::Player player = *Backend::Player::Find(store, ServerAccess::UserId());
            JsonValue record = player.Record();
            for (const char* field : kAccountFields) {
                record.Remove(field);
            }
            record.Set("messages", JsonValue::Array());
            town = JsonValue::Object({{"level", level},
                                      {"writtenAt", Clock::UtcNow().EpochMilliseconds()},
                                      {"publicInfo", player.PublicInfo()},
                                      {"record", std::move(record)}});
        });
        // Not among the assets while they play, so that no run meets the towns of another.
        const Files::Path folder = std::filesystem::current_path() / "neighbour-towns";
        std::filesystem::create_directories(folder);
        const Files::Path file = folder / fmt::format("town-{:02}-{}.json", level, GetParam().seed);
        ASSERT_TRUE(Files::Write(file, town.ToString() + "\n")) << file;
    }
};

TEST_P(NeighbourTowns, DISABLED_PlaysAndWritesDown) {
    Random::Seed(GetParam().seed);
    WaitForWorld();
    PlayTutorial();
    int round = 0;
    for (const int level : GetParam().levels) {
        while (round < kMostRounds && Player().LevelNumber() < level) {
            Play(++round);
            if (round % kRoundsBetweenRestarts == 0) {
                RestartIntoWorld();
            }
        }
        ASSERT_GE(Player().LevelNumber(), level) << "after " << round << " rounds: " << game.DescribeScreen();
        Liven();
        WriteDown(level);
    }
}

INSTANTIATE_TEST_SUITE_P(Runs, NeighbourTowns,
                         testing::Values(TownRun{.seed = 11, .levels = {3, 6, 9, 11, 13, 15}},
                                         TownRun{.seed = 23, .levels = {4, 7, 10, 12, 14}},
                                         TownRun{.seed = 37, .levels = {5, 8, 11, 12, 13, 14}},
                                         TownRun{.seed = 41, .levels = {15}}));

}  // namespace
