#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <thread>

#include "engine/base/TemporaryFolder.h"
#include "tools/bench/Programs.h"

// Each start is a process of its own, as a player's is, and is timed from its launch to the log's line that the town
// has been on the screen. The memory is the most it has held until then.

namespace {

using Seconds = Program::Seconds;

constexpr std::string_view kReady = "The town is ready to play";
constexpr Seconds kPatience(60);
constexpr int kWidth = 1280;
constexpr int kHeight = 720;

/// The end of what a program printed, for a bench that gives up.
std::string Why(std::string_view what, const Program& program) {
    constexpr std::size_t kShownLength = 2000;
    const std::string& output = program.Output();
    return std::string(what) + ": " + output.substr(output.size() - std::min(output.size(), kShownLength));
}

/// A player who has played for a while before, in the driver, and has his record and the game data on the disk.
bool PlayOnce(const TemporaryFolder& folder, benchmark::State& state) {
    Program first(Program::Beside("pellbrook-drive"), {"--data-dir", folder.Path().string()}, {}, "wait 30\nquit\n");
    if (!first.Finish(kPatience)) {
        state.SkipWithError(Why("The first game failed", first).c_str());
        return false;
    }
    return true;
}

/// Times the starts of the game that `start` launches, and counts the most memory any of them held.
template <typename Start>
void TimeStarts(benchmark::State& state, Start start) {
    double peak = 0;
    Program::Memory parts;
    Seconds processorTime(0);
    for (auto _ : state) {
        const auto launched = std::chrono::steady_clock::now();
        const std::unique_ptr<Program> game = start();
        if (!game->WaitForLine(kReady, kPatience)) {
            state.SkipWithError(Why("The town never came", *game).c_str());
            break;
        }
        state.SetIterationTime(Seconds(std::chrono::steady_clock::now() - launched).count());
        if (const double gamePeak = game->PeakMebibytes(); gamePeak > peak) {
            peak = gamePeak;
            parts = game->ResidentParts();
        }
        processorTime += game->ProcessorTime();
    }
    state.counters["MiB"] = peak;
    // Of the start that held the most, as the town came: what the game allocated, its own file, the libraries'.
    state.counters["ownMiB"] = parts.own;
    state.counters["programMiB"] = parts.program;
    state.counters["librariesMiB"] = parts.libraries;
    // Of all its threads, which a busy machine lengthens less than the wall clock's.
    state.counters["cpuMs"] =
        processorTime.count() * 1000 / static_cast<double>(std::max<std::int64_t>(1, state.iterations()));
}

void ReturningPlayerStartsHeadless(benchmark::State& state) {
    const TemporaryFolder folder;
    if (!PlayOnce(folder, state)) {
        return;
    }
    TimeStarts(state, [&] {
        return std::make_unique<Program>(Program::Beside("pellbrook-drive"),
                                         std::vector<std::string>{"--data-dir", folder.Path().string(), "--verbose"},
                                         std::vector<std::string>{}, "wait 60\n");
    });
}
BENCHMARK(ReturningPlayerStartsHeadless)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);

std::vector<std::string> WindowArguments(const TemporaryFolder& folder) {
    return {"--data-dir", folder.Path().string(), "--verbose", "--size",
            std::to_string(kWidth) + "x" + std::to_string(kHeight)};
}

/// He has played in the window before too, and the renderer has kept the shaders that it compiled then among his
/// files. The time after the town has come lets it write the last of them.
bool PlayOnceInWindow(const TemporaryFolder& folder, const VirtualDisplay& display, benchmark::State& state) {
    constexpr Seconds kWriting(1);
    Program game(Program::Beside("pellbrook"), WindowArguments(folder), display.Environment());
    if (!game.WaitForLine(kReady, kPatience)) {
        state.SkipWithError(Why("The town never came", game).c_str());
        return false;
    }
    std::this_thread::sleep_for(kWriting);
    return true;
}

/// On a display of its own, which a software renderer draws.
void ReturningPlayerStartsInWindow(benchmark::State& state) {
    const VirtualDisplay display(kWidth, kHeight);
    if (!display.IsOpen()) {
        state.SkipWithError("No display could be opened");
        return;
    }
    const TemporaryFolder folder;
    if (!PlayOnce(folder, state) || !PlayOnceInWindow(folder, display, state)) {
        return;
    }
    TimeStarts(state, [&] {
        return std::make_unique<Program>(Program::Beside("pellbrook"), WindowArguments(folder), display.Environment());
    });
}
BENCHMARK(ReturningPlayerStartsInWindow)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);

/// The share of one core that the game takes over that time.
double CoreShare(const Program& game, Seconds seconds) {
    const Seconds before = game.ProcessorTime();
    std::this_thread::sleep_for(seconds);
    return (game.ProcessorTime() - before) / seconds;
}

/// The window is hidden as a desktop does when it is minimised, which the game hears as such.
void MinimisedGameIdles(benchmark::State& state) {
    constexpr Seconds kSettling(2);
    constexpr Seconds kMeasured(5);
    const VirtualDisplay display(kWidth, kHeight);
    if (!display.IsOpen()) {
        state.SkipWithError("No display could be opened");
        return;
    }
    const TemporaryFolder folder;
    if (!PlayOnce(folder, state)) {
        return;
    }
    for (auto _ : state) {
        Program game(Program::Beside("pellbrook"), WindowArguments(folder), display.Environment());
        if (!game.WaitForLine(kReady, kPatience)) {
            state.SkipWithError(Why("The town never came", game).c_str());
            break;
        }
        std::this_thread::sleep_for(kSettling);
        state.counters["shownCores"] = CoreShare(game, kMeasured);

        Program finder("/usr/bin/xdotool", {"search", "--sync", "--pid", std::to_string(game.Id())},
                       display.Environment());
        const std::optional<std::string> window = finder.WaitForLine("", kPatience);
        if (!window ||
            !Program("/usr/bin/xdotool", {"windowunmap", *window}, display.Environment()).Finish(kPatience)) {
            state.SkipWithError("The window could not be minimised");
            break;
        }
        std::this_thread::sleep_for(kSettling);
        state.counters["minimisedCores"] = CoreShare(game, kMeasured);
    }
}
BENCHMARK(MinimisedGameIdles)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
