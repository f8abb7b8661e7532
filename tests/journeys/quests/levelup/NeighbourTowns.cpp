// The towns of the server's neighbours, played by the level-up journey's busy player. Each run starts a new player
// from a seed of its own and plays him on; whenever he reaches one of its levels, his kitchens are set cooking, his
// arcade stocked and a line of his truck put up for help, and the town is written down as the server keeps it, named
// by its level and its run's seed. The player levels up by the story, which ends at level 15; the towns of the later
// levels are played on from there by the late-levels journey's player (LateLevelsJourney.cpp), who also makes room in
// his storages, as the later levels need. The runs are made by hand, when the game has changed enough for the towns to
// look old, each beside the others, and write into neighbour-towns/ in the folder they run in, from where the towns
// are copied to assets/backend/neighbours/:
//
//     cd build/release && for run in 0 1 2 3; do
//         ./pellbrook-tests --gtest_also_run_disabled_tests --gtest_filter="*NeighbourTowns*/$run" & done;
//     ./pellbrook-tests --gtest_also_run_disabled_tests --gtest_filter="*LaterTowns*/0" & wait

#include <cstdint>
#include <vector>

#include "engine/base/Random.h"
#include "tests/journeys/quests/levelup/LevelUpJourney.h"

namespace {

struct TownRun {
    std::uint64_t seed = 0;
    /// The levels at which his town is written down, in rising order.
    std::vector<int> levels;
};

constexpr int kMostRounds = 400;

class NeighbourTowns : public LevelUpJourney, public testing::WithParamInterface<TownRun> {};

TEST_P(NeighbourTowns, DISABLED_PlaysAndWritesDown) {
    Random::Seed(GetParam().seed);
    WaitForWorld();
    PlayTutorial();
    PlayAndWriteDownTowns(GetParam().levels, GetParam().seed, kMostRounds, [this](int round) { Play(round); });
}

INSTANTIATE_TEST_SUITE_P(Runs, NeighbourTowns,
                         testing::Values(TownRun{.seed = 11, .levels = {3, 6, 9, 11, 13, 15}},
                                         TownRun{.seed = 23, .levels = {4, 7, 10, 12, 14}},
                                         TownRun{.seed = 37, .levels = {5, 8, 11, 12, 13, 14}},
                                         TownRun{.seed = 41, .levels = {15}}));

}  // namespace
