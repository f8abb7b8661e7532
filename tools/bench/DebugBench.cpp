/*
 * Times the developer tools at their full load: the console, the rendering statistics, the map
 * export and the staged town. The first two define a small template, fill the tool's buffer to its
 * limit and then add one entry per pass, with DebugSwitch on for the whole run. The last two lay
 * 1000 buildings on a grid 40 cells wide before the loop starts. DebugSwitch is shared by the
 * whole program, so each benchmark that turns it on turns it off again before shutting down.
 */
#include <benchmark/benchmark.h>

#include <string>

#include "app/RegisterAll.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/SceneObject.h"
#include "engine/templates/Template.h"
#include "game/debug/DebugSwitch.h"
#include "game/debug/staging/StagingBuilding.h"
#include "game/debug/staging/StagingFloor.h"
#include "game/debug/staging/StagingStage.h"
#include "game/debug/tools/Console.h"
#include "game/debug/tools/RenderingStatisticsWindow.h"
#include "game/debug/tools/WorldMapTools.h"
#include "game/foundation/shell/MainController.h"
#include "game/items/LocalPlayer.h"
#include "game/world/buildings/BuildingItem.h"
#include "tools/bench/Fixtures.h"

namespace {

/// A console that holds its 200 lines takes one more each frame, and shows them again.
void ConsoleFrameWith200Lines(benchmark::State& state) {
    RegisterAll();
    DebugSwitch::SetOn(true);
    Templates::Define("Bench/Console",
                      R"(<object><Console label="@Lines"/><object name="Lines"><Label/></object></object>)");
    auto* console = Instantiate<Console>(Template("Bench/Console"));
    // Filled to the limit first, so that every timed line meets a full buffer; otherwise the early
    // passes would show fewer lines and cost less.
    for (int line = 0; line < Console::TEXT_BUFFER_SIZE; ++line) {
        console->Log("A line of the developer's log, as long as most of them are");
    }
    int frame = 0;
    for (auto _ : state) {
        // The number makes each line differ from the one before, so the shown text changes on
        // every pass.
        console->Log("Frame " + std::to_string(++frame));
        console->OnLateFrame();
    }
    DebugSwitch::SetOn(false);
    FrameLoop::Shutdown();
}
BENCHMARK(ConsoleFrameWith200Lines)->Unit(benchmark::kMicrosecond);

/// The rendering statistics take a frame's time into their last 100 and show their four figures.
void StatisticsFrameWith100Frames(benchmark::State& state) {
    RegisterAll();
    DebugSwitch::SetOn(true);
    Templates::Define("Bench/Statistics", R"(<object>
      <RenderingStatisticsWindow fpsLabel="@Fps" frozenFramesLabel="@Frozen" timePerFrameLabel="@Time"
                                 worstHalfDecileFpsLabel="@Worst"/>
      <object name="Fps"><Label/></object><object name="Frozen"><Label/></object>
      <object name="Time"><Label/></object><object name="Worst"><Label/></object>
    </object>)");
    auto* window = Instantiate<RenderingStatisticsWindow>(Template("Bench/Statistics"));
    for (int frame = 0; frame < RenderingStatisticsWindow::MAX_FRAME_TIME_COUNT; ++frame) {
        window->AddFrameTime(1.0f / 60);
    }
    float seconds = 0.016f;
    for (auto _ : state) {
        // The time climbs by a millisecond per pass, starting with 0.017, until it exceeds 0.04,
        // then drops back to 0.016. The figures thus keep changing, unlike with the even 1/60 of
        // the filling.
        seconds = seconds > 0.04f ? 0.016f : seconds + 0.001f;
        window->AddFrameTime(seconds);
    }
    DebugSwitch::SetOn(false);
    FrameLoop::Shutdown();
}
BENCHMARK(StatisticsFrameWith100Frames)->Unit(benchmark::kMicrosecond);

/// The map document of a town of a thousand buildings.
void ExportMapOfAFullTown(benchmark::State& state) {
    constexpr int kKinds[] = {250001, 250002, 250101, 250006};
    constexpr int kPerRow = 40;
    RegisterAll();
    ReadGameData();
    const Ptr<LocalPlayer> player = StartNewPlayer();
    // CreateMapDocument takes no player, so the town has to be set as the viewed one before the
    // loop.
    MainController::Instance()->SetCurrentlyViewedPlayer(player);
    for (int index = 0; index < 1000; ++index) {
        // Gives 25 full rows without two buildings on one origin cell: index 41 goes to cell (1,
        // 1) with the second kind. As 40 is a multiple of the four kinds, each column holds a
        // single kind.
        player->AddItem(MakeBuilding(kKinds[index % std::size(kKinds)], {index % kPerRow, index / kPerRow}));
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(ExportMapDebugDescription::CreateMapDocument());
    }
    FrameLoop::Shutdown();
}
BENCHMARK(ExportMapOfAFullTown)->Unit(benchmark::kMillisecond);

/// A staged town of a thousand buildings on a tiled floor, set up afresh as after the author changed its stage and
/// every building: the season's ground, the land, the placeholders back on the grid and the floor drawn again.
void RefreshAStagedFullTown(benchmark::State& state) {
    constexpr int kKinds[] = {250001, 250002, 250101, 250006};
    constexpr int kPerRow = 40;
    constexpr int kTile = 250512;
    RegisterAll();
    ReadGameData();
    auto* stage = SceneObject::Create("Stage")->Add<MovieStudio::Stage>();
    std::vector<MovieStudio::Building*> placeholders;
    for (int index = 0; index < 1000; ++index) {
        const GridPosition cell{index % kPerRow, index / kPerRow};
        placeholders.push_back(stage->AddBuilding(cell, BuildingFacing::LEFT, kKinds[index % std::size(kKinds)]));
        stage->SetTile(cell, kTile);
    }
    // Takes the first set-up of the stage out of the measurement; the loop sees only the refresh.
    FrameLoop::Step();
    for (auto _ : state) {
        stage->Validate();
        for (MovieStudio::Building* placeholder : placeholders) {
            placeholder->Validate();
        }
        // The floor is marked by hand so that it is drawn again on every pass, within the step
        // that follows.
        stage->floor->dirty = true;
        FrameLoop::Step();
    }
    FrameLoop::Shutdown();
}
BENCHMARK(RefreshAStagedFullTown)->Unit(benchmark::kMillisecond);

}  // namespace
