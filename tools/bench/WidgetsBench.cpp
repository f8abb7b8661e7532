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
    state.counters["layouts"] = label.LayoutCount();
    FrameLoop::Shutdown();
}

void PaintMenu(benchmark::State& state) {
    RegisterPhysics();
    RegisterWidgets();
    Instantiate("UI/Samples/PantryMenu", InterfaceRoot::Create().Object());
    FrameLoop::Step();
    for (auto _ : state) {
        Canvas canvas(~0U, 1);
        for (CanvasDrawer* drawer : CanvasDrawers()) {
            drawer->Draw(canvas);
        }
    }
    FrameLoop::Shutdown();
}

BENCHMARK(SetUnchangedLabelText);
BENCHMARK(PaintMenu);

}  // namespace
