#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/base/TemporaryFolder.h"
#include "tools/bench/Programs.h"

// A seasoned player's game under the monkey for an hour of play, in the driver, with the monkey's pictures kept, so
// that the software renderer is loaded as in a window. The memory is the process's resident memory after each ten
// minutes of play: what it holds after twenty, after the hour, the most it held, and what the last forty minutes added.

namespace {

using Seconds = Program::Seconds;

constexpr int kStepMinutes = 10;
constexpr int kSteps = 6;
constexpr int kSettledStep = 2;
/// Ten minutes of play take well under a minute in a release build.
constexpr Seconds kPatience(600);

void SeasonedPlayerUnderTheMonkey(benchmark::State& state) {
    for (auto _ : state) {
        const TemporaryFolder folder;
        const TemporaryFolder shots;
        std::string commands;
        for (int step = 0; step < kSteps; ++step) {
            commands += "monkey " + std::to_string(kStepMinutes * 60) + "\n";
        }
        Program game(Program::Beside("pellbrook-drive"), {"--seasoned", "--data-dir", folder.Path().string()},
                     {"PELLBROOK_SHOTS=" + shots.Path().string()}, commands + "quit\n");
        std::vector<double> resident;
        for (int step = 0; step < kSteps; ++step) {
            if (!game.WaitForLine("actions;", kPatience)) {
                state.SkipWithError(("The monkey stopped: " + game.Output().substr(0, 2000)).c_str());
                return;
            }
            resident.push_back(game.ResidentMebibytes());
        }
        state.counters["MiBAt20Min"] = resident[kSettledStep - 1];
        state.counters["MiBAt60Min"] = resident.back();
        state.counters["peakMiB"] = game.PeakMebibytes();
        state.counters["growthMiB"] = resident.back() - resident[kSettledStep - 1];
        state.counters["mostMiB"] = *std::ranges::max_element(resident);
        game.Finish(kPatience);
    }
}
BENCHMARK(SeasonedPlayerUnderTheMonkey)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
