/*
 * Measures the engine's basic costs with one small component: a frame over many idle objects, the
 * firing of an event, and the building and destroying of a template's objects. The component is
 * added directly, used as a bare listener, or made by name from a template. The two benchmarks
 * that use the scene shut the frame loop down at their end.
 */
#include <benchmark/benchmark.h>

#include "engine/base/Event.h"
#include "engine/physics/RegisterPhysics.h"
#include "engine/scene/FrameLoop.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/templates/Fields.h"
#include "engine/templates/Template.h"
#include "engine/widgets/InterfaceRoot.h"
#include "engine/widgets/RegisterWidgets.h"
#include "tools/bench/Allocations.h"

namespace {

class BenchCell : public Component {
public:
    void DeclareFields(Fields& fields) override {
        // These names are the attributes that the "Bench" template below sets, so the two must
        // change together.
        fields.Add("caption", caption);
        fields.Add("width", width);
        fields.Add("holder", holder);
    }
    void Grow(int by) { width += by; }

private:
    std::string caption;
    int width = 0;
    Ref<SceneObject> holder;
};

/// The second argument puts a menu on the screen first, so that the interface's own work is in every frame.
void FrameWithIdleObjects(benchmark::State& state) {
    if (state.range(1) == 1) {
        RegisterPhysics();
        RegisterWidgets();
        Instantiate("UI/Samples/Controls", InterfaceRoot::Create().Object());
    }
    for (int i = 0; i < state.range(0); ++i) {
        SceneObject::Create("Idle")->Add<BenchCell>();
    }
    FrameLoop::Step();
    for (auto _ : state) {
        FrameLoop::Step();
    }
    FrameLoop::Shutdown();
}
// Runs all four pairs. The runs with 0 objects are the baseline: what 10,000 add to them is the
// cost of the idle cells, with or without the menu.
BENCHMARK(FrameWithIdleObjects)->ArgsProduct({{0, 10'000}, {0, 1}});

void RaiseEvent(benchmark::State& state) {
    BenchCell listener;
    Event<int> event;
    event.Subscribe(&listener, &BenchCell::Grow);
    // Read after subscribing, so that only allocations from here on count. The counter is the
    // total over all iterations, not a figure for each.
    const std::uint64_t before = AllocationCount();
    for (auto _ : state) {
        // Adding 0 leaves the width unchanged, however many iterations run.
        event.Fire(0);
    }
    state.counters["allocations"] = static_cast<double>(AllocationCount() - before);
}
BENCHMARK(RaiseEvent);

void InstantiateHundredObjects(benchmark::State& state) {
    // The template names the component as a tag, so the name has to be registered before the
    // template is instantiated.
    RegisterComponent<BenchCell>("BenchCell");
    // 99 cells and the object that holds them make the hundred.
    Templates::Define("Bench", R"(
        <object><object name="Cell" repeat="99"><BenchCell caption="Soup" width="3" holder="@.."/></object></object>)");
    for (auto _ : state) {
        Destroy(Instantiate("Bench"));
        // The frame after each destruction runs off the clock, so the time covers the
        // instantiation and the call to Destroy alone.
        state.PauseTiming();
        FrameLoop::Step();
        state.ResumeTiming();
    }
    FrameLoop::Shutdown();
}
BENCHMARK(InstantiateHundredObjects)->Unit(benchmark::kMicrosecond);

}  // namespace
