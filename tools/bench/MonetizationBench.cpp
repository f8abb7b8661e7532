#include <benchmark/benchmark.h>

#include "app/RegisterAll.h"
#include "engine/base/Clock.h"
#include "engine/scene/FrameLoop.h"
#include "game/foundation/shell/ZarvoConstants.h"
#include "game/foundation/time/DateTimeManager.h"
#include "game/gamedata/descriptions/DescriptionDatabase.h"
#include "game/items/LocalPlayer.h"
#include "game/items/levels/LevelDescription.h"
#include "game/monetization/offers/IapPackStates.h"
#include "tools/bench/Fixtures.h"

namespace {

/// The offer packs' machine as every change of experience steps it, with a pack on offer in its first state: the
/// transition tested, the pack found active, and no new one made.
void StepOfferPackMachine(benchmark::State& state) {
    constexpr int kLevelTen = 12010;
    RegisterAll();
    ReadGameData();
    Clock::Freeze(DateTime(2025, 6, 2, 10, 0));
    {
        const Ptr<LocalPlayer> player = StartNewPlayer(Journal::Kept);
        player->SetLevel(DescriptionDatabase::FindDescription<LevelDescription>(kLevelTen));
        auto* packs = As<IapPackStatesItem>(player->FindOrAddItem(ZarvoConstants::IAP_PACK_STATES_ID));
        packs->TryCreateIapPackState(NowUtc())->Start(NowUtc());
        for (auto _ : state) {
            const DateTime now = NowUtc();
            packs->TryUpdateMachineState(now);
            IapPackState* current = packs->GetActiveIapPackState(now);
            if (!current) {
                current = packs->GetUnstartedIapPackState();
            }
            if (!current) {
                current = packs->TryCreateIapPackState(now);
            }
            benchmark::DoNotOptimize(current);
        }
    }
    Clock::Reset();
    FrameLoop::Shutdown();
}
BENCHMARK(StepOfferPackMachine)->Unit(benchmark::kMicrosecond);

}  // namespace
