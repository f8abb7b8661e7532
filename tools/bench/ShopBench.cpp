/*
 * Times two things on a shop shelf with 500 added items: showing its panel, and changing the text
 * of its filter. Both benchmarks get the open menu from StartShop, which registers the items
 * before it starts the player and the interface. Each then works on that one menu in every
 * iteration, and shuts the frame loop down at the end.
 */
#include <benchmark/benchmark.h>

#include "app/RegisterAll.h"
#include "engine/scene/FrameLoop.h"
#include "engine/widgets/TextInput.h"
#include "game/gamedata/descriptions/DescriptionDatabase.h"
#include "game/items/LocalPlayer.h"
#include "game/market/shop/ShopMenu.h"
#include "game/market/shop/cells/BuildingShopEntry.h"
#include "game/market/shop/panels/ShopPanel.h"
#include "game/market/shop/panels/VirtualShopEntry.h"
#include "game/world/catalogue/ShopItemDescription.h"
#include "tools/bench/Fixtures.h"

namespace {

constexpr int kItemCount = 500;
constexpr int kFirstItemId = 990001;

/// Open at a shelf of 500 more items, without a world.
ShopMenu& StartShop() {
    RegisterAll();
    ReadGameData();
    for (int i = 0; i < kItemCount; ++i) {
        const auto item = Make<ShopItemDescription>();
        // Ids run from 990001 to 990500.
        item->id = kFirstItemId + i;
        item->SetName("Item" + std::to_string(i));
        item->category = ItemCategory::Workstation;
        item->itemTypeTag = ItemTypeTag::Permanent;
        // Costs run from 1 to 500, so no added item is free and no two cost the same.
        item->SetCoinCost(i + 1);
        DescriptionDatabase::RegisterDescription(item);
    }
    StartNewPlayer();
    StartInterfaceWithoutHud();
    Menus::shopMenu->ShowCategory(ItemCategory::Workstation);
    FrameLoop::Step();
    FrameLoop::Step();
    return *Menus::shopMenu.Get();
}

/// Until the cells in view have been made.
void OpenShopPanel(benchmark::State& state) {
    ShopPanel& panel = *StartShop().GetCurrentShopPanel();
    for (auto _ : state) {
        // Hiding the panel, and the frame after it, stay off the clock.
        state.PauseTiming();
        panel.SetActive(false);
        FrameLoop::Step();
        state.ResumeTiming();
        panel.SetActive(true);
        // Called directly, so that the time holds the panel's own work and not a whole frame's.
        panel.OnFrame();
    }
    // Every item has its placeholder, and only those in view have a cell.
    state.counters["placeholders"] =
        static_cast<double>(panel.Object()->GetAllInChildren<VirtualShopEntry>(Inactive::Include).size());
    state.counters["cells"] = static_cast<double>(panel.Object()->GetAllInChildren<BuildingShopEntry>().size());
    // The library may call this function several times while it settles the iteration count, and
    // each call runs StartShop anew.
    FrameLoop::Shutdown();
}
BENCHMARK(OpenShopPanel)->Unit(benchmark::kMillisecond);

void TypeInShopFilter(benchmark::State& state) {
    auto* input = StartShop().Object()->GetInChildren<TextInput>(Inactive::Include);
    for (auto _ : state) {
        // Alternates "it" and "ite", so that each iteration sets a text other than the one before.
        input->SetValue(input->Value() == "it" ? "ite" : "it");
        state.PauseTiming();
        FrameLoop::Step();
        state.ResumeTiming();
    }
    FrameLoop::Shutdown();
}
BENCHMARK(TypeInShopFilter)->Unit(benchmark::kMillisecond);

}  // namespace
