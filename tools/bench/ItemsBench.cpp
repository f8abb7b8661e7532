/*
 * Times look-ups by id in a player's inventory, at 50 and at 5000 items owned. Both benchmarks
 * pass their look-up to LookUpAmongOwnedItems, which fills the player before timing starts.
 */
#include <benchmark/benchmark.h>

#include "engine/scene/FrameLoop.h"
#include "game/items/LocalPlayer.h"

namespace {

constexpr int kFirstId = 1000;
constexpr int kCopiesOfEachKind = 5;

/// Measures one look-up of the item gained last, which a walk would find latest.
template <class LookUp>
void LookUpAmongOwnedItems(benchmark::State& state, LookUp lookUp) {
    {
        // The inner block destroys the player before FrameLoop::Shutdown runs.
        LocalPlayer player;
        int lastId = kFirstId;
        // The range counts items, not kinds: 50 gives 10 kinds with ids 1001 to 1010, and lastId
        // ends on 1010.
        for (int owned = 0; owned < state.range(); owned += kCopiesOfEachKind) {
            const auto kind = Make<ItemDescription>();
            kind->id = ++lastId;
            player.AddItems(kind, kCopiesOfEachKind);
        }
        for (auto _ : state) {
            benchmark::DoNotOptimize(lookUp(player, lastId));
        }
    }
    FrameLoop::Shutdown();
}

void LookUpItemById(benchmark::State& state) {
    LookUpAmongOwnedItems(state, [](const LocalPlayer& player, int id) { return player.FindItem(id); });
}

void CountItemsById(benchmark::State& state) {
    LookUpAmongOwnedItems(state, [](const LocalPlayer& player, int id) { return player.GetItemCount(id); });
}

BENCHMARK(CountItemsById)->Arg(50)->Arg(5000);
BENCHMARK(LookUpItemById)->Arg(50)->Arg(5000);

}  // namespace
