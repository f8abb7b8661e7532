/*
 * Measures three costs of the widget kit: giving a label the text it already has, painting a
 * sample menu, and instantiating that menu. Each benchmark builds its own scene before the timed
 * loop and ends with FrameLoop::Shutdown, so that the next one does not start among its objects.
 */
#include <benchmark/benchmark.h>

#include "engine/physics/RegisterPhysics.h"
#include "engine/render/Canvas.h"
#include "engine/scene/FrameLoop.h"
#include "engine/templates/Template.h"
#include "engine/widgets/InterfaceRoot.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/RegisterWidgets.h"

namespace {

void SetUnchangedLabelText(benchmark::State& state) {
    Label& label = *SceneObject::Create("Label")->Add<Label>();
    for (auto _ : state) {
        label.SetText("Ready in 4 minutes");
        benchmark::DoNotOptimize(label.PrintedSize());
    }
    // The counter is read once, after the last round, and is not divided by the number of rounds.
    state.counters["layouts"] = label.LayoutCount();
    FrameLoop::Shutdown();
}

void PaintMenu(benchmark::State& state) {
    RegisterPhysics();
    RegisterWidgets();
    Instantiate("UI/Samples/PantryMenu", InterfaceRoot::Create().Object());
    // A new menu starts its components in the next frame, so one runs before the timing begins.
    FrameLoop::Step();
    for (auto _ : state) {
        Canvas canvas(~0U, 1);
        for (CanvasDrawer* drawer : CanvasDrawers()) {
            drawer->Draw(canvas);
        }
    }
    FrameLoop::Shutdown();
}

int CountObjects(const SceneObject& object) {
    int count = 1;
    for (const SceneObject* child : object.ChildList()) {
        count += CountObjects(*child);
    }
    return count;
}

/// A menu made of the kit's windows, tabs, cells, labels, bars and buttons, as a player's first opening of it costs
/// once the file has been read.
void InstantiateMenu(benchmark::State& state) {
    RegisterPhysics();
    RegisterWidgets();
    SceneObject* root = InterfaceRoot::Create().Object();
    int objects = 0;
    for (auto _ : state) {
        SceneObject* menu = Instantiate("UI/Samples/PantryMenu", root);
        // Counting, destroying and the frame after it stay out of the measured time. Without
        // Destroy, each round would leave one more menu under the root.
        state.PauseTiming();
        objects = CountObjects(*menu);
        Destroy(menu);
        FrameLoop::Step();
        state.ResumeTiming();
    }
    state.counters["objects"] = objects;
    FrameLoop::Shutdown();
}

BENCHMARK(SetUnchangedLabelText);
BENCHMARK(InstantiateMenu)->Unit(benchmark::kMicrosecond);
BENCHMARK(PaintMenu);

}  // namespace
