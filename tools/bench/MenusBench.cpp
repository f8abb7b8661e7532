#include <benchmark/benchmark.h>

#include "app/RegisterAll.h"
#include "engine/render/Camera.h"
#include "engine/scene/FrameLoop.h"
#include "game/ui/menus/Menus.h"
#include "game/ui/menus/UIController.h"
#include "game/ui/notifications/IngameBadgeIcon.h"

namespace {

constexpr int kBadgeCount = 200;

UIController& StartInterface() {
    RegisterAll();
    return *Instantiate<UIController>("UI/Interface");
}

UIController& StartMainInterfaceWithoutHud() {
    RegisterAll();
    Templates::Define("Bench/Interface", "<object from='UI/MainInterface'><object name='Hud' remove='true'/></object>");
    return *Instantiate<UIController>("Bench/Interface");
}

/// With 1, the template is read anew each time, as it is when a menu first opens.
void OpenAndCloseMenu(benchmark::State& state) {
    constexpr const char* kMenu = "UI/Menu/NotEnoughProductsMenu";
    UIController& ui = StartInterface();
    for (auto _ : state) {
        if (state.range(0) == 1) {
            Templates::Unload(kMenu);
        }
        MenuBase* menu = ui.CreateMenu(kMenu);
        FrameLoop::Step();
        menu->Deactivate();
    }
    FrameLoop::Shutdown();
}

void FrameWithClosedResidentMenus(benchmark::State& state) {
    UIController& ui = StartMainInterfaceWithoutHud();
    for (const std::string& path : Templates::AllPaths()) {
        if (state.range(0) == 1 && path.starts_with(Menus::kResidentFolder)) {
            ui.GetMenu(path.substr(Menus::kResidentFolder.size()));
        }
    }
    for (auto _ : state) {
        FrameLoop::Step();
    }
    FrameLoop::Shutdown();
}

void FrameWith200BadgesWhilePanning(benchmark::State& state) {
    StartMainInterfaceWithoutHud();
    SceneObject* camera = SceneObject::Create("Camera")->Add<Camera>()->Object();
    for (int i = 0; i < kBadgeCount; ++i) {
        SceneObject* building = SceneObject::Create("Building");
        building->SetPosition({i % 20 - 10, i / 20 - 5, 50});
        IngameBadgeIconManager::CreateIngameBadgeIcon("UI/Kit/WorldBadge", building);
    }
    for (auto _ : state) {
        camera->SetPosition({1 - camera->Position().x, 0, 0});
        FrameLoop::Step();
    }
    FrameLoop::Shutdown();
}

}  // namespace

BENCHMARK(OpenAndCloseMenu)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(FrameWithClosedResidentMenus)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(FrameWith200BadgesWhilePanning)->Unit(benchmark::kMillisecond);
