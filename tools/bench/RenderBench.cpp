/*
 * Measures whole frames of a dense town drawn at several camera distances. The scene is written as
 * templates, which are defined first and then instantiated, the HUD under the interface root and
 * the town on its own. One shared step moves the camera and the crowd, runs the frame loop and
 * fetches the picture. It runs once before the clock starts and then once per iteration, and the
 * cost of the drawing is read from the last picture.
 */
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>

#include "engine/animation/RegisterAnimation.h"
#include "engine/physics/RegisterPhysics.h"
#include "engine/render/Pictures.h"
#include "engine/render/RegisterRender.h"
#include "engine/scene/FrameLoop.h"
#include "engine/templates/Template.h"
#include "engine/widgets/InterfaceRoot.h"
#include "engine/widgets/RegisterWidgets.h"

namespace {

// Near the middle of the grid: 40 buildings 4 apart span x from 0 to 156, and 25 rows span z from
// 0 to 96. The crowd, at x from 65 to 94 and z 50, stands around it.
const Vec3 kTownCenter(80, 0, 50);

constexpr const char* kBuilding = R"(<object>
  <Shape size="2.8 0.15 2.8" color="stone"/>
  <Shape size="2.4 1.9 2.2" color="butter"/>
  <Shape kind="roof" size="2.8 1 2.7" at="0 1.9 0" color="tomato"/>
  <Shape size="0.35 0.9 0.35" at="0.7 2.2 0.4" color="brick"/>
  <Shape kind="arch" size="0.6 1.1 0.1" at="0 0.1 -1.1" color="woodDark"/>
  <Shape size="0.5 0.55 0.08" at="-0.75 0.6 -1.1" count="2" step="1.5 0 0" color="glass"/>
  <Shape size="0.08 0.55 0.5" at="-1.2 0.7 -0.5" count="2" step="0 0 1" color="glass"/>
  <Shape kind="wedge" size="2.2 0.25 0.5" at="0 1.25 -1.35" color="teal"/>
  <Shape kind="cylinder" size="0.3 0.3 0.3" at="-1.3 0.1 -1.3" color="terracotta"/>
  <Shape kind="sphere" size="0.45 0.45 0.45" at="-1.3 0.35 -1.3" color="leaf"/>
  <Sign emoji="🍕" size="0.6" at="0 1.7 -1.4"/>
</object>)";

constexpr const char* kFigure = R"(<object>
  <object name="Head" at="0 0.8 0"/>
  <object name="Body"><FigurePart color="denim"><pieces>
    <piece kind="capsule" size="0.45 0.6 0.35" at="0 0.25 0"/>
    <piece kind="capsule" size="0.15 0.35 0.15" at="-0.1 0 0"/>
    <piece kind="capsule" size="0.15 0.35 0.15" at="0.1 0 0"/>
    <piece kind="capsule" size="0.13 0.4 0.13" at="-0.28 0.35 0"/>
    <piece kind="capsule" size="0.13 0.4 0.13" at="0.28 0.35 0"/>
    <piece bone="Head" kind="sphere" size="0.6 0.55 0.55" color="skinTan"/>
    <piece bone="Head" kind="dome" size="0.64 0.32 0.6" at="0 0.3 0" color="hairBrown"/>
  </pieces></FigurePart></object>
</object>)";

// The counts multiply through the nesting: 25 rows of 40 make the 1,000 buildings, 20 paths of 100
// the 2,000 tiles. Paths start at z 2 and repeat every 4, as the rows do from 0, so they run
// between the buildings. They lie 0.01 above the grass, so that the two flat surfaces do not
// coincide.
constexpr const char* kTown = R"(<object>
  <Shape kind="tile" size="600 0 600" color="grass"/>
  <object name="Row" repeat="25" step="0 0 4"><object from="Bench/Building" repeat="40" step="4 0 0"/></object>
  <object name="Path" at="30 0.01 2" repeat="20" step="0 0 4">
    <object name="Tile" repeat="100" step="1 0 0"><Shape kind="tile" texture="tiles pavement stone"/></object>
  </object>
  <object name="Crowd" at="65 0 50"><object from="Bench/Figure" repeat="30" step="1 0 0"/></object>
  <object name="Camera" turn="40 45 0"><Camera fieldOfView="20" near="10" layers="Default"/></object>
</object>)";

// Eight buttons 160 apart from -560 end at 560, so the row is symmetric about x 0.
constexpr const char* kHud = R"(<object><Panel/>
  <object from="UI/Kit/Counter" literal="12,480" at="100 320" repeat="3" step="200 0"/>
  <object from="UI/Kit/HudButton" icon="🧺" at="-560 -290" repeat="8" step="160 0"/>
</object>)";

/// 1,000 buildings, 2,000 floor tiles, 30 walking figures and a HUD, under a camera that pans at the given distance.
/// The time includes reading the picture back, which a window is spared.
void DrawTown(benchmark::State& state) {
    RegisterRender();
    RegisterPhysics();
    RegisterAnimation();
    RegisterWidgets();
    Templates::Define("Bench/Hud", kHud);
    Templates::Define("Bench/Building", kBuilding);
    Templates::Define("Bench/Figure", kFigure);
    Templates::Define("Bench/Town", kTown);
    Instantiate("Bench/Hud", InterfaceRoot::Create().Object());
    SceneObject* town = Instantiate("Bench/Town");
    SceneObject* camera = town->FindChild("Camera");
    SceneObject* crowd = town->FindChild("Crowd");

    float angle = 0;
    // Shared by the warm-up and the timed loop, so both do the same work. The angle carries on
    // from one call to the next.
    const auto drawFrame = [&] {
        angle += 0.02f;
        // A circle of radius 10 that passes through the town's centre: the -1 makes the offset
        // zero at angle 0. After the 101 frames of a run the angle is 2.02, and the focus is about
        // 9 along x and -14 along z from the centre.
        const Vec3 focus = kTownCenter + Vec3(std::sin(angle), 0, std::cos(angle) - 1) * 10.0f;
        // Backing off along the view direction keeps the focus in the middle of the picture at any
        // distance, without turning the camera.
        camera->SetPosition(focus - camera->Forward() * static_cast<float>(state.range()));
        crowd->SetPosition(crowd->Position() + Vec3(0.01f, 0, 0));
        FrameLoop::Step();
        benchmark::DoNotOptimize(Pictures::OfScreen());
    };
    // The first frame is drawn off the clock, so that work done only once does not count towards
    // the average.
    drawFrame();
    int mostCalls = 0;
    for (auto _ : state) {
        drawFrame();
        // The highest count of the timed frames, since the pan changes what is in view. The
        // triangles below are those of the last frame only.
        mostCalls = std::max(mostCalls, Pictures::LastCost().drawCalls);
    }
    state.counters["drawCalls"] = mostCalls;
    state.counters["triangles"] = Pictures::LastCost().triangles;
    state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    FrameLoop::Shutdown();
}
// The argument is the camera's distance. The fixed 100 iterations give each distance the same
// stretch of the pan, and with real time chosen, "fps" is per second of wall clock.
BENCHMARK(DrawTown)
    ->Arg(30)
    ->Arg(70)
    ->Arg(140)
    ->Arg(340)
    ->Iterations(100)
    ->UseRealTime()
    ->MeasureProcessCPUTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
