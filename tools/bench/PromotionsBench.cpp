#include <benchmark/benchmark.h>

#include "app/LocalBackend.h"
#include "app/RegisterAll.h"
#include "app/Services.h"
#include "engine/base/TemporaryFolder.h"
#include "game/items/LocalPlayer.h"
#include "game/promotions/tent/menus/PrizeTentMenu.h"
#include "game/promotions/wheel/menus/DailyRewardWheel.h"
#include "tools/drive/Driver.h"
#include "tools/drive/PreparedPlayer.h"

namespace {

/// One frame of the daily wheel as it coasts, needle and pegs included: a release at 19 degrees a frame is run until
/// it settles, and then again.
void DailyWheelStep(benchmark::State& state) {
    DailyRewardWheel wheel;
    int frames = 0;
    for (auto _ : state) {
        if (frames == 0) {
            wheel.StartDrag(0);
            wheel.FollowFinger(-19);
            wheel.Step(false);
            wheel.Release(true, 1.1f);
        }
        const DailyRewardWheel::Frame frame = wheel.Step(false);
        benchmark::DoNotOptimize(frame);
        frames = frame.outcome == DailyRewardWheel::Outcome::Turning ? frames + 1 : 0;
    }
}
BENCHMARK(DailyWheelStep)->Unit(benchmark::kMicrosecond);

/// What the prize tent's menu does in each frame of its own while it is open in a town: the wheel of prizes turns, each
/// icon is asked whether it has just passed behind the box and must swap, and each turns to face the viewer.
void FrameOfPrizeTentWheel(benchmark::State& state) {
    RegisterAll();
    const TemporaryFolder folder;
    Driver game({.dataFolder = folder.Path(), .seed = 1});
    game.OnEveryStart([&game] {
        game.GetServices().GetLocalBackend()->prepareNewPlayer = [](LocalPlayer& player) {
            Prepare(player, {.level = 6, .coins = 2000});
        };
    });
    game.WaitFor("PrizeTentBuilding", 120);
    game.Wait(2);
    PrizeTentMenu& menu = *Menus::prizeTentMenu;
    menu.Show();
    game.WaitFor("PrizeTentMenu/Content/Open", 10);
    game.Wait(1);
    for (auto _ : state) {
        menu.OnFrame();
        for (const Ref<PrizeTentMenuWheelRewardEntry>& icon : menu.RewardEntries()) {
            benchmark::DoNotOptimize(icon->GetSwapOutSign());
        }
        menu.OnLateFrame();
    }
    state.counters["icons"] = static_cast<double>(menu.RewardEntries().size());
}
BENCHMARK(FrameOfPrizeTentWheel)->Unit(benchmark::kMicrosecond);

}  // namespace
