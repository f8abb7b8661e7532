#include <benchmark/benchmark.h>

#include <chrono>
#include <stdexcept>
#include <string>
#include <string_view>

#include "app/RegisterAll.h"
#include "engine/render/Camera.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/SceneObject.h"
#include "game/foundation/shell/MainController.h"
#include "game/gamedata/descriptions/DescriptionDatabase.h"
#include "game/guilds/events/menus/GuildEventProductMasteryUpgradeMenu.h"
#include "game/production/products/ProductItemDescription.h"
#include "game/ui/menus/Menus.h"
#include "game/ui/menus/UIController.h"
#include "game/ui/notifications/IngameBadgeIcon.h"
#include "tools/bench/Fixtures.h"

namespace {

constexpr int kBadgeCount = 200;

UIController& StartInterface() {
    RegisterAll();
    return *Instantiate<UIController>("UI/Interface");
}

UIController& StartMainInterfaceWithoutHud() {
    RegisterAll();
    return StartInterfaceWithoutHud();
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

/// The mastery of a club event's dish, as its kitchen's menu opens it: the game has no way to it without a dish.
MenuBase* OpenEventDishMastery() {
    ProductItemDescription* dish = DescriptionDatabase::FindDescription<ProductItemDescription>(
        [](const ProductItemDescription& product) { return product.IsEventProduct() && product.levels.size() > 1; });
    if (!dish) {
        throw std::logic_error("The game data has no club event dish with mastery levels");
    }
    ProductItem* productItem = MainController::GetLocalPlayer()->GetProductItem(dish->id);
    return GuildEventProductMasteryUpgradeMenu::Create(nullptr, productItem)->GetMenuBase();
}

/// A menu as the game opens it: most by their template alone, those that show what they are given by their own code.
MenuBase* OpenMenu(UIController& ui, const std::string& path) {
    if (path == GuildEventProductMasteryUpgradeMenu::MENU_PREFAB) {
        return OpenEventDishMastery();
    }
    return ui.CreateMenu(path);
}

/// Every menu in turn, read anew and given one frame; the counter is the slowest of them, named by the label. Only
/// the first round makes the resident menus, which are kept.
void OpenTheSlowestMenu(benchmark::State& state) {
    using Stopwatch = std::chrono::steady_clock;
    UIController& ui = StartMainInterfaceWithoutHud();
    ReadGameData();
    StartNewPlayer(Journal::Kept);
    std::vector<std::string> menus;
    for (const std::string& path : Templates::AllPaths()) {
        if (path.starts_with(Menus::kResidentFolder) || path.starts_with("UI/Menu/")) {
            menus.push_back(path);
        }
    }
    double slowest = 0;
    std::string slowestName;
    for (auto _ : state) {
        for (const std::string& path : menus) {
            Templates::Unload(path);
            const Stopwatch::time_point start = Stopwatch::now();
            // A resident menu is made hidden, as on its first use: what it shows is its feature's to give.
            const bool isResident = path.starts_with(Menus::kResidentFolder);
            // Watched: a menu with nothing to show may close itself in its first frame.
            Ref<MenuBase> menu;
            try {
                menu = isResident ? ui.GetMenu(path.substr(Menus::kResidentFolder.size())) : OpenMenu(ui, path);
            } catch (const std::invalid_argument&) {
                continue;  // a piece of a menu, not one of its own
            }
            FrameLoop::Step();
            const double milliseconds = std::chrono::duration<double, std::milli>(Stopwatch::now() - start).count();
            if (milliseconds > slowest) {
                slowest = milliseconds;
                slowestName = path;
            }
            if (!isResident && menu) {
                menu->Deactivate();
            }
            FrameLoop::Step();
        }
    }
    state.counters["slowestMs"] = slowest;
    state.SetLabel(slowestName);
    FrameLoop::Shutdown();
}

/// The shop, read anew, made hidden and given a frame, as on its first opening; the slowest menu of all.
void OpenTheShopFirstTime(benchmark::State& state) {
    constexpr std::string_view kShop = "ShopMenu";
    const std::string path = std::string(Menus::kResidentFolder) + std::string(kShop);
    UIController& ui = StartMainInterfaceWithoutHud();
    ReadGameData();
    StartNewPlayer(Journal::Kept);
    for (auto _ : state) {
        Templates::Unload(path);
        ui.GetMenu(kShop);
        FrameLoop::Step();
        state.PauseTiming();
        ui.DestroyMenu(ui.GetMenu(kShop));
        FrameLoop::Step();
        state.ResumeTiming();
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
BENCHMARK(OpenTheSlowestMenu)->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(OpenTheShopFirstTime)->Unit(benchmark::kMillisecond);
BENCHMARK(FrameWithClosedResidentMenus)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(FrameWith200BadgesWhilePanning)->Unit(benchmark::kMillisecond);
